// The ezdxf oracle (oracle/dxf_oracle.py) as the DXF tests run it.

#ifndef _DXFTest_Oracle_HeaderFile
#define _DXFTest_Oracle_HeaderFile

#include <FBXModelTest.hxx>
#include <Velto/tests/common/VeltoTest.hxx>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace DXFTest {

//! Runs the ezdxf oracle with Debian's interpreter (the one that sees
//! python3-ezdxf); a missing ezdxf fails with its message.
inline ::testing::AssertionResult RunOracle (const std::string& theArguments, std::string& theOutput)
{
    const char*       aTests  = std::getenv ("VELTO_TESTS_DIR");
    const std::string aScript = std::string (aTests && *aTests ? aTests : "DXF/tests") + "/oracle/dxf_oracle.py";
    const std::string anOut   = VeltoTest::TempDir() + "/oracle.out";
    const std::string anErr   = VeltoTest::TempDir() + "/oracle.err";
    const std::string aCommand = "/usr/bin/python3 '" + aScript + "' " + theArguments + " > '" + anOut + "' 2> '" + anErr + "'";
    const int         aStatus  = std::system (aCommand.c_str());
    theOutput                  = FBXModelTest::FileBytes (anOut);
    if (aStatus != 0) {
        return ::testing::AssertionFailure() << "the ezdxf oracle failed (" << aCommand
                                             << "; python3-ezdxf comes with scripts/install-deps.sh): " << FBXModelTest::FileBytes (anErr);
    }
    return ::testing::AssertionSuccess();
}

//! "key value..." lines of the oracle by key (the numbers of the lines of a
//! key that comes again follow each other).
inline std::map<std::string, std::vector<double> > Lines (const std::string& theOutput)
{
    std::map<std::string, std::vector<double> > aLines;
    std::istringstream                           aText (theOutput);
    std::string                                  aLine;
    while (std::getline (aText, aLine)) {
        std::istringstream aWords (aLine);
        std::string        aKey;
        aWords >> aKey;
        std::vector<double>& aValues = aLines[aKey];
        for (double aValue; aWords >> aValue;) {
            aValues.push_back (aValue);
        }
    }
    return aLines;
}

} // namespace DXFTest

#endif
