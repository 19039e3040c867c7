#pragma once

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// The save record's classes compiled as a C# program, run by the Mono runtime: an
// independent formatter to read what Stratovex writes and to write what it must read.
class MonoPeer {
public:
    // Builds the peer in a fresh folder; nullopt with `error` set when mcs or mono is
    // missing or the build fails. `oldVersion` builds the record without m_iOneSkillLevel.
    static std::optional<MonoPeer> Build(bool oldVersion, std::string& error) {
        if (std::system("command -v mcs >/dev/null 2>&1 && command -v mono >/dev/null 2>&1") != 0) {
            error = "mcs or mono is not installed";
            return std::nullopt;
        }
        char folder[] = "/tmp/stratovex-mono-XXXXXX";
        if (::mkdtemp(folder) == nullptr) {
            error = "cannot make a temporary folder";
            return std::nullopt;
        }
        MonoPeer peer;
        peer.m_sFolder = folder;
        const std::string source = std::string(STRATOVEX_SOURCE_DIR) + "/tests/fixtures/mono/SavePeer.cs";
        std::string output;
        const int status = Shell("mcs -nologo " + std::string(oldVersion ? "-define:OLD_VERSION " : "") +
                                     "-out:" + Quote(peer.Exe()) + " " + Quote(source) + " 2>&1",
                                 output);
        if (status != 0) {
            error = "mcs failed: " + output;
            return std::nullopt;
        }
        return peer;
    }

    MonoPeer(MonoPeer&& other) noexcept : m_sFolder(std::move(other.m_sFolder)) { other.m_sFolder.clear(); }
    MonoPeer& operator=(MonoPeer&&) = delete;
    ~MonoPeer() {
        if (!m_sFolder.empty()) {
            std::error_code error;
            std::filesystem::remove_all(m_sFolder, error);
        }
    }

    std::filesystem::path Folder() const { return m_sFolder; }

    // Runs the peer with the arguments; its output goes to `output`. The exit status.
    int Run(const std::vector<std::string>& args, std::string& output) const {
        std::string command = "mono " + Quote(Exe());
        for (const std::string& arg : args) {
            command += ' ';
            command += Quote(arg);
        }
        return Shell(command + " 2>&1", output);
    }

private:
    std::string m_sFolder;

    MonoPeer() = default;

    std::string Exe() const { return m_sFolder + "/Assembly-CSharp.exe"; }

    static std::string Quote(const std::string& text) {
        std::string out = "'";
        for (const char c : text) {
            if (c == '\'') {
                out += "'\\''";
            } else {
                out += c;
            }
        }
        out += '\'';
        return out;
    }

    static int Shell(const std::string& command, std::string& output) {
        output.clear();
        FILE* pipe = ::popen(command.c_str(), "r");
        if (pipe == nullptr) {
            return -1;
        }
        std::array<char, 4096> buffer;
        size_t cnt = 0;
        while ((cnt = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
            output.append(buffer.data(), cnt);
        }
        const int status = ::pclose(pipe);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};
