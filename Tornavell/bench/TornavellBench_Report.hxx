#ifndef _TornavellBench_Report_HeaderFile
#define _TornavellBench_Report_HeaderFile

// How a measured process of the desktop benchmark (the desktop program with
// its probe, or the kernel program) hands its figures to the benchmark: one
// "name value" line each, in the file the benchmark names in
// TORNAVELL_BENCH_REPORT, written whole under another name and then renamed,
// so that a process killed midway leaves no half report. Times are seconds
// of the steady clock, which all processes of the machine share.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace TornavellBench {

using Report = std::map<std::string, std::string>;

//! The report file the benchmark named; empty when none.
inline std::string ReportPath()
{
    const char* aPath = std::getenv ("TORNAVELL_BENCH_REPORT");
    return aPath ? std::string (aPath) : std::string();
}

//! Writes the figures into the named report; false when it cannot.
inline bool WriteReport (const std::vector<std::pair<std::string, std::string>>& theFigures)
{
    const std::string aPath = ReportPath();
    if (aPath.empty()) {
        return false;
    }
    const std::string aPart = aPath + ".part";
    {
        std::ofstream aFile (aPart);
        for (const auto& aFigure : theFigures) {
            aFile << aFigure.first << ' ' << aFigure.second << '\n';
        }
        if (!aFile.good()) {
            return false;
        }
    }
    return std::rename (aPart.c_str(), aPath.c_str()) == 0;
}

//! A number as a report value.
inline std::string Figure (double theValue)
{
    char aText[64];
    std::snprintf (aText, sizeof (aText), "%.9g", theValue);
    return aText;
}

inline Report ReadReport (const std::string& thePath)
{
    Report        aReport;
    std::ifstream aFile (thePath);
    std::string   aLine;
    while (std::getline (aFile, aLine)) {
        const std::string::size_type aSpace = aLine.find (' ');
        if (aSpace != std::string::npos) {
            aReport[aLine.substr (0, aSpace)] = aLine.substr (aSpace + 1);
        }
    }
    return aReport;
}

//! A number of the report; theDefault when it is not there.
inline double Number (const Report& theReport, const std::string& theName, double theDefault = -1.)
{
    const auto aFound = theReport.find (theName);
    return aFound == theReport.end() ? theDefault : std::atof (aFound->second.c_str());
}

} // namespace TornavellBench

#endif
