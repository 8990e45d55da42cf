#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

namespace ka {

// Reads a whole file from outside the game, refusing anything but a regular file of bounded size:
// a directory, a device or a FIFO is never opened for reading (so nothing blocks or runs on
// without end), and a file past the bound is not read at all.
class RegularFile {
public:
    enum class Status { Read, Missing, NotRegular, TooLarge, Failed };
    struct Contents {
        Status status = Status::Failed;
        std::string bytes;
        // Why it was not read, in a few words ("is a directory", "Permission denied" ...).
        std::string problem;
    };

    // followLinks false refuses a symbolic link as not regular, whatever it points to.
    static Contents read(const std::filesystem::path& file, std::size_t maxBytes, bool followLinks = true);
};

}  // namespace ka
