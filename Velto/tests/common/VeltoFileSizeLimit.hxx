#ifndef _VeltoFileSizeLimit_HeaderFile
#define _VeltoFileSizeLimit_HeaderFile

// A full disk, as a test can have one: while it lives, no file of the
// process grows beyond a few kilobytes (writes past the limit fail with
// EFBIG instead of the signal that would end the process).

#include <csignal>
#include <sys/resource.h>

namespace VeltoTest {

class FileSizeLimit
{
public:
    explicit FileSizeLimit (rlim_t theBytes)
    {
        myHandler = std::signal (SIGXFSZ, SIG_IGN);
        getrlimit (RLIMIT_FSIZE, &myPrevious);
        struct rlimit aLimit = myPrevious;
        aLimit.rlim_cur      = theBytes;
        setrlimit (RLIMIT_FSIZE, &aLimit);
    }

    ~FileSizeLimit()
    {
        setrlimit (RLIMIT_FSIZE, &myPrevious);
        std::signal (SIGXFSZ, myHandler);
    }

    FileSizeLimit (const FileSizeLimit&)            = delete;
    FileSizeLimit& operator= (const FileSizeLimit&) = delete;

private:
    struct rlimit myPrevious;
    void (*myHandler) (int);
};

} // namespace VeltoTest

#endif
