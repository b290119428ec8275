#pragma once
// Remembers across runs which information messages were shown and which the user switched off.
// Backed by a small XML file beside the settings file.
#include <QString>

#include <cstdint>
#include <vector>

namespace Mivo {
namespace ApplicationSettings {

class MessageHistory
{
public:
    struct Entry
    {
        int32_t id = 0;
        bool skip = false;
    };

    static constexpr int kMaximumEntries = 50;

    // The process-wide history. Every call reloads the file, so the list always reflects it.
    static MessageHistory& Instance();

    // A history kept in the given file: loaded when it exists, otherwise created empty.
    explicit MessageHistory(const QString& filePath);
    // Saves the list once more.
    ~MessageHistory();
    MessageHistory(const MessageHistory&) = delete;
    MessageHistory& operator=(const MessageHistory&) = delete;

    // Puts a new id at the front (nothing when it is known), keeps at most 50 entries, saves.
    void Add(int32_t id, bool skip);
    bool IsSkipped(int32_t id) const;
    // Changes the skip flag of a known id and saves; false when the id is unknown.
    bool SetSkipped(int32_t id, bool skip);
    bool Load();
    bool Save() const;

    const std::vector<Entry>& Entries() const { return m_entries; }
    const QString& FilePath() const { return m_filePath; }

private:
    QString m_filePath;
    std::vector<Entry> m_entries; // newest first
};

} // namespace ApplicationSettings
} // namespace Mivo
