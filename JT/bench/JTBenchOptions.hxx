#ifndef _JTBenchOptions_HeaderFile
#define _JTBenchOptions_HeaderFile

// The command line of the JT benchmarks: "--name value" pairs, each handed
// to the handler of its name, and the comma lists their values hold.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace JTBenchOptions {

typedef std::function<void (const std::string&)>   Handler;
typedef std::map<std::string, Handler>               Handlers;

//! Hands every "--name value" pair to its handler; false, with theUsage
//! printed, on an unknown name or a name without value.
inline bool Parse (int argc, char** argv, const Handlers& theHandlers, const char* theUsage)
{
    for (int i = 1; i < argc; i += 2) {
        const Handlers::const_iterator aHandler = theHandlers.find (argv[i]);
        if (aHandler == theHandlers.end() || i + 1 >= argc) {
            std::fprintf (stderr, "%s: %s %s\nusage: %s\n", argv[0], aHandler == theHandlers.end() ? "unknown option" : "no value for", argv[i],
                          theUsage);
            return false;
        }
        aHandler->second (argv[i + 1]);
    }
    return true;
}

//! The non-empty items of a comma list.
inline std::vector<std::string> Split (const std::string& theText)
{
    std::vector<std::string> aParts;
    size_t                   aStart = 0;
    while (aStart <= theText.size()) {
        const size_t anEnd = std::min (theText.find (',', aStart), theText.size());
        if (anEnd > aStart) {
            aParts.push_back (theText.substr (aStart, anEnd - aStart));
        }
        aStart = anEnd + 1;
    }
    return aParts;
}

//! A comma list of integers.
inline std::vector<int> Numbers (const std::string& theText)
{
    std::vector<int> aValues;
    for (const std::string& aPart : Split (theText)) {
        aValues.push_back (std::atoi (aPart.c_str()));
    }
    return aValues;
}

} // namespace JTBenchOptions

#endif
