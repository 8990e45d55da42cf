# libwebsockets: the online relay's transport. Plain sockets only (no TLS, no test programs). A
# browser page has no user groups to drop privileges to: initgroups, which it lacks, succeeds.
KA_RECIPE_SOURCE=libwebsockets
KA_RECIPE_VERSION_OF=libwebsockets-dev
KA_RECIPE_DEPENDS=()

ka_recipe_build() {
  local shim="$1/no_initgroups.h"
  printf '%s\n' '#include <grp.h>' '#define initgroups(user, group) 0' > "$shim"
  ka_cmake "$1" "$2" "$3" -DLWS_WITH_SSL=OFF -DLWS_WITH_SHARED=OFF -DLWS_WITH_STATIC=ON \
    -DLWS_WITHOUT_TESTAPPS=ON -DLWS_WITHOUT_TEST_SERVER=ON -DLWS_WITHOUT_TEST_CLIENT=ON \
    -DLWS_WITH_MINIMAL_EXAMPLES=OFF -DLWS_WITH_LIBUV=OFF -DLWS_WITH_LIBEV=OFF -DLWS_WITH_LIBEVENT=OFF \
    -DLWS_WITH_GLIB=OFF -DLWS_IPV6=OFF -DLWS_WITH_ZLIB=OFF -DLWS_WITH_EXTERNAL_POLL=OFF -DLWS_UNIX_SOCK=OFF \
    -DLWS_WITH_NETLINK=OFF -DLWS_WITH_SYS_ASYNC_DNS=OFF -DDISABLE_WERROR=ON \
    "-DCMAKE_C_FLAGS=-include $shim"
}
