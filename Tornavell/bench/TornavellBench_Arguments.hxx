#ifndef _TornavellBench_Arguments_HeaderFile
#define _TornavellBench_Arguments_HeaderFile

// The argument and environment lists a benchmark hands to posix_spawn.

#include <string>
#include <vector>

namespace TornavellBench {

//! The strings as a null-terminated list of C strings; the strings must
//! outlive it.
class CStrings
{
public:
    explicit CStrings (const std::vector<std::string>& theStrings)
    {
        for (const std::string& aString : theStrings) {
            myList.push_back (const_cast<char*> (aString.c_str()));
        }
        myList.push_back (nullptr);
    }

    char** Data() { return myList.data(); }

private:
    std::vector<char*> myList;
};

} // namespace TornavellBench

#endif
