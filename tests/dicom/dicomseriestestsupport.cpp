/*
 * Turns a SliceSpec into the bytes of a DICOM file, appending elements in ascending tag order, and
 * writes such files into a folder. SliceFile takes elements, JPEG frames and the file wrapper from
 * the DicomTest builders and its pixel values from SliceSample, so a test can recompute an
 * expected sample. RunBounded is separate: it forks, caps the child's data segment, runs a
 * callback there and carries the outcome back through a pipe.
 */
#include "dicom/dicomseriestestsupport.h"

#include "dicom/dicomtestsupport.h"
#include "support/testutil.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

#include <csignal>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace DicomSeriesTest {

namespace {

// DICOM values have an even length: "0.7" gains a space and becomes 4 bytes, while UIDs are padded
// with a NUL instead.
QByteArray EvenText(QByteArray text, char pad = ' ')
{
    if (text.size() % 2 == 1)
        text.append(pad);
    return text;
}

QByteArray SeriesLe16(uint16_t v)
{
    return QByteArray(1, static_cast<char>(v & 0xFF)) + QByteArray(1, static_cast<char>(v >> 8));
}

QByteArray Number(double v)
{
    return QByteArray::number(v, 'g', 12);
}

// Kilobytes of the process's data segment (VmData), 0 when unknown.
uint64_t DataKilobytes()
{
    FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return 0;
    char line[256];
    unsigned long long kb = 0;
    while (std::fgets(line, sizeof(line), status)) {
        // Lines with another label leave kb untouched, so 0 remains when no VmData line is found.
        if (std::sscanf(line, "VmData: %llu kB", &kb) == 1)
            break;
    }
    std::fclose(status);
    return kb;
}

bool WriteFully(int fd, const void* data, size_t size)
{
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        // A pipe may accept fewer bytes than offered, so the loop moves on by what was taken. An
        // error ends it with false.
        const ssize_t n = ::write(fd, p, size);
        if (n <= 0)
            return false;
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

} // namespace

int16_t SliceSample(int id, int r, int c, int columns)
{
    // Slice 2, row 1, column 2 with 3 columns gives 2000 + 3 + 2 = 2005. The cast wraps beyond 16
    // bits: 33000 becomes -32536.
    return static_cast<int16_t>(id * 1000 + r * columns + c);
}

QByteArray SliceFile(const SliceSpec& spec)
{
    using DicomTest::Element;
    using DicomTest::UsElement;
    QByteArray body = Element(0x0018, 0x0050, "DS", EvenText("0.7"));
    body += Element(0x0020, 0x000E, "UI", EvenText(spec.series, '\0'));
    if (spec.instance >= 0)
        body += Element(0x0020, 0x0013, "IS", EvenText(QByteArray::number(spec.instance)));
    if (spec.hasPosition)
        body += Element(0x0020, 0x0032, "DS",
                        EvenText(Number(spec.x) + "\\" + Number(spec.y) + "\\" + Number(spec.z)));
    body += Element(0x0020, 0x0037, "DS", EvenText(spec.orientation));
    body += UsElement(0x0028, 0x0002, 1);
    if (spec.frames != 1)
        body += Element(0x0028, 0x0008, "IS", EvenText(QByteArray::number(spec.frames)));
    body += UsElement(0x0028, 0x0010, spec.rows) + UsElement(0x0028, 0x0011, spec.columns);
    body += Element(0x0028, 0x0030, "DS", EvenText("0.5\\0.4"));
    // 16 bits allocated, 16 stored, high bit 15, and a Pixel Representation of 1, which marks the
    // samples as signed.
    body += UsElement(0x0028, 0x0100, 16) + UsElement(0x0028, 0x0101, 16) + UsElement(0x0028, 0x0102, 15) +
            UsElement(0x0028, 0x0103, 1);
    // The header above keeps spec.frames, so a smaller writtenFrames yields fewer frames than
    // announced.
    const int64_t framesWritten = spec.writtenFrames >= 0 ? spec.writtenFrames : spec.frames;
    // Returns before pixels are made, so jpeg, writtenFrames and padding have no effect with
    // private data.
    if (!spec.privateData.isEmpty())
        return DicomTest::PartTenFile("1.2.840.10008.1.2.1",
                                      body + Element(0x07A1, 0x100A, "OB", EvenText(spec.privateData, '\0')));
    if (spec.jpeg) {
        // A size set here changes the JPEG frame but not the Rows and Columns written above, which
        // lets the two disagree.
        const int rows = spec.jpegRows ? spec.jpegRows : spec.rows;
        const int columns = spec.jpegColumns ? spec.jpegColumns : spec.columns;
        std::vector<QByteArray> items;
        for (int f = 0; f < framesWritten; ++f) {
            std::vector<uint16_t> samples;
            for (int r = 0; r < rows; ++r)
                for (int c = 0; c < columns; ++c)
                    samples.push_back(static_cast<uint16_t>(SliceSample(spec.id + f, r, c, columns)));
            items.push_back(DicomTest::JoinJpeg(DicomTest::EncodeLosslessJpeg(samples, columns, rows, 16, 1)));
        }
        return DicomTest::PartTenFile("1.2.840.10008.1.2.4.70", body + DicomTest::EncapsulatedPixelData(items));
    }
    QByteArray pixels;
    const int64_t pixelCount = int64_t(spec.rows) * spec.columns * framesWritten;
    // A header can claim a huge volume while the file stays small: beyond 1048576 pixels, 16384
    // samples (32768 bytes) are written.
    const int64_t written = pixelCount > (1 << 20) ? 16384 : pixelCount;
    pixels.reserve(static_cast<int>(written * 2 + std::max(0, spec.padding)));
    for (int64_t i = 0; i < written; ++i) {
        const int64_t framePixels = int64_t(spec.rows) * spec.columns;
        // Splits the running index: with 4 rows and 3 columns, i = 17 is frame 1, offset 5, hence
        // row 1, column 2.
        const int frame = static_cast<int>(i / framePixels);
        const int64_t inFrame = i % framePixels;
        pixels += SeriesLe16(static_cast<uint16_t>(SliceSample(spec.id + frame, static_cast<int>(inFrame / spec.columns),
                                                              static_cast<int>(inFrame % spec.columns), spec.columns)));
    }
    // Done before Element measures the array, so the element's length field counts the padded or
    // shortened data.
    if (spec.padding > 0)
        pixels += QByteArray(spec.padding, '\0');
    else if (spec.padding < 0)
        pixels.chop(-spec.padding);
    body += Element(0x7FE0, 0x0010, "OW", pixels);
    return DicomTest::PartTenFile("1.2.840.10008.1.2.1", body);
}

bool WriteSlices(const QString& folder, const std::vector<SliceSpec>& slices)
{
    if (!QDir().mkpath(folder))
        return false;
    for (const SliceSpec& spec : slices) {
        // Stops at the first failure; slices already written stay in the folder.
        if (!TestUtil::WriteAll(folder + QLatin1Char('/') + spec.name, SliceFile(spec)))
            return false;
    }
    return true;
}

ChildResult RunBounded(const std::function<bool(std::string* text)>& body, uint64_t budgetBytes,
                       double timeoutSeconds)
{
    ChildResult result;
    int fds[2];
    if (::pipe(fds) != 0)
        return result;
    // Text still buffered at the fork would exist in both processes and could be printed twice.
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return result;
    }
    if (pid == 0) {
        ::close(fds[0]);
        // Measured in the child just before the limit is set, so the budget counts growth from
        // here. Exit codes 3, 4 and 5 tell apart a failed measurement, a failed limit and a failed
        // report.
        const uint64_t data = DataKilobytes() * 1024;
        if (data == 0)
            ::_exit(3);
        rlimit limit{};
        // Lowering the hard limit as well keeps an unprivileged body from raising the soft one
        // again.
        limit.rlim_cur = limit.rlim_max = static_cast<rlim_t>(data + budgetBytes);
        if (::setrlimit(RLIMIT_DATA, &limit) != 0)
            ::_exit(4);
        std::string text;
        const auto start = std::chrono::steady_clock::now();
        const bool ok = body(&text);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const char flag = ok ? 1 : 0;
        // The message is one flag byte, the raw double, then the text to the end of the stream.
        // The parent unpacks it by these offsets, so both sides must change together.
        const bool sent = WriteFully(fds[1], &flag, 1) && WriteFully(fds[1], &seconds, sizeof(seconds)) &&
                          WriteFully(fds[1], text.data(), text.size());
        ::close(fds[1]);
        // No destructors or exit handlers of the parent's state run in the child.
        ::_exit(sent ? 0 : 5);
    }
    ::close(fds[1]);
    std::string bytes;
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    bool open = true;
    // End of file arrives once the child's write end closes, because the parent has closed its own
    // copy. Draining before waiting also keeps a long text from blocking the child on a full pipe.
    while (open && std::chrono::steady_clock::now() < deadline) {
        pollfd p{fds[0], POLLIN, 0};
        // Waits at most 50 ms at a time, so the deadline is checked even while the child is
        // silent.
        if (::poll(&p, 1, 50) > 0) {
            char buffer[4096];
            const ssize_t n = ::read(fds[0], buffer, sizeof(buffer));
            if (n <= 0)
                open = false;
            else
                bytes.append(buffer, static_cast<size_t>(n));
        }
    }
    ::close(fds[0]);
    int status = 0;
    pid_t done = 0;
    // Shares the deadline with the reading loop, so the two together stay within one timeout.
    while ((done = ::waitpid(pid, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Still running at the deadline: the blocking waitpid after the kill reaps the child, and the
    // result keeps its defaults with an empty text.
    if (done == 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        return result;
    }
    result.finished = WIFEXITED(status) && WEXITSTATUS(status) == 0 && bytes.size() >= 1 + sizeof(double);
    if (result.finished) {
        result.ok = bytes[0] == 1;
        // The double starts at offset 1 and may be misaligned, hence a copy and not a cast.
        std::memcpy(&result.seconds, bytes.data() + 1, sizeof(double));
        result.text = bytes.substr(1 + sizeof(double));
    } else {
        // This is the raw wait status, not the exit code: on Linux, exit code 3 shows as 768.
        result.text = "child ended with status " + std::to_string(status) + ": " + bytes;
    }
    return result;
}

} // namespace DicomSeriesTest
