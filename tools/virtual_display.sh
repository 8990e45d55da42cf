# Sourced by the window tests, before anything else they do: skips the test (status 77) when
# xvfb-run or one of the tools named in window_test_tools is missing, then runs the calling script
# again, with its own arguments, on a virtual 1280x720 display of its own.
for tool in xvfb-run ${window_test_tools:-}; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is missing"; exit 77; }
done
if [ -z "${KA_ON_VIRTUAL_DISPLAY:-}" ]; then
    exec env KA_ON_VIRTUAL_DISPLAY=1 xvfb-run -a -s "-screen 0 1280x720x24" "$0" "$@"
fi
