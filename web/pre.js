// The page's side of the platform, run inside the game's module before main().

// Stored settings live in IndexedDB: the folder SDL gives the game for its preferences is mounted
// from there and read back before the game starts.
Module.preRun = [].concat(Module.preRun || [], function mountStoredSettings() {
  FS.mkdir('/libsdl');
  FS.mount(IDBFS, {}, '/libsdl');
  addRunDependency('stored-settings');
  FS.syncfs(true, function (error) {
    if (error) console.warn('Stored settings could not be read: ' + error);
    removeRunDependency('stored-settings');
  });
});

// After each save of the settings (Settings.cpp): IndexedDB takes every changed file in one
// transaction. Saves that come while one is being stored are taken by the next one.
(function () {
  var storing = false, again = false;
  Module.storeSettings = function storeSettings() {
    if (storing) { again = true; return; }
    storing = true;
    FS.syncfs(false, function (error) {
      storing = false;
      if (error) console.warn('Settings not stored in IndexedDB: ' + error);
      if (Module.onSettingsStored) Module.onSettingsStored(error);
      if (again) { again = false; storeSettings(); }
    });
  };
})();

// Store links open in a new tab only while the player's touch is fresh (the browser's own
// user-activation rule): the game can never send anyone to the store by itself.
Module.openStoreLink = function openStoreLink(address) {
  var activation = navigator.userActivation;
  if (activation && !activation.isActive) return false;
  window.open(address, '_blank', 'noopener');
  return true;
};
