// The page's text field over the canvas (PageTextField.cpp): a phone has no keys, so the join
// panel's room code or address is typed here, on the phone's own keyboard. The game opens and
// closes it and takes its text once a frame; the text is never markup, and at most `most`
// characters.
mergeInto(LibraryManager.library, {
  $pageField: { changed: false, submitted: false },

  ka_page_field_open__deps: ['$pageField'],
  ka_page_field_open: function (text, placeholder, most) {
    var field = document.getElementById('typing');
    if (!field) return;
    field.maxLength = most;
    field.value = UTF8ToString(text).slice(0, most);
    field.placeholder = UTF8ToString(placeholder);
    pageField.changed = pageField.submitted = false;
    field.oninput = function () { pageField.changed = true; };
    field.onkeydown = function (event) {
      // The game's own keys must not see what is typed here.
      event.stopPropagation();
      if (event.key === 'Enter') {
        pageField.changed = pageField.submitted = true;
        field.blur();
      }
    };
    field.onkeyup = field.onkeypress = function (event) { event.stopPropagation(); };
    field.style.display = 'block';
  },

  ka_page_field_close: function () {
    var field = document.getElementById('typing');
    if (!field) return;
    field.blur();
    field.style.display = 'none';
  },

  // The field's text (UTF-8, at most capacity - 1 bytes) when it changed since the last call, its
  // length returned; -1 when it did not.
  ka_page_field_take__deps: ['$pageField'],
  ka_page_field_take: function (buffer, capacity, submitted) {
    var field = document.getElementById('typing');
    if (!field || !pageField.changed) return -1;
    pageField.changed = false;
    HEAP32[submitted >> 2] = pageField.submitted ? 1 : 0;
    pageField.submitted = false;
    return stringToUTF8(field.value.slice(0, field.maxLength), buffer, capacity);
  },
});
