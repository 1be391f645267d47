#ifndef _IFCTestEnum_HeaderFile
#define _IFCTestEnum_HeaderFile

// Enumerations in the IFC tests: the literal tables of the descriptions, and
// a value read by its reader driver or written by its writer driver.

#include <IFCTest.hxx>

#include <P21RM_EnumDriver.hxx>
#include <P21WM_EnumDriver.hxx>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace IFCTest {

//! The literal tables of a description (ifc2x3.schema, ifc4.schema) of the
//! source tree, by enumeration name.
inline std::map<std::string, std::vector<std::string> > EnumTables (const std::string& theFile)
{
    const char* aTests = std::getenv ("VELTO_TESTS_DIR");
    const std::string aText = ReadText (std::string (aTests ? aTests : "IFC/tests") + "/../schema/" + theFile);
    std::map<std::string, std::vector<std::string> > aTables;
    std::istringstream aStream (aText);
    std::string aLine;
    std::vector<std::string>* aTable = nullptr;
    while (std::getline (aStream, aLine)) {
        std::istringstream aWords (aLine.substr (0, aLine.find ('#')));
        std::string aWord;
        if (!(aWords >> aWord)) {
            continue;
        }
        if (aWord == "enum") {
            std::string aName;
            aWords >> aName >> aWord; // the name and "="
            aTable = &aTables[aName];
        } else if (aWord != "|" || aLine.front() != ' ') {
            aTable = nullptr;
            continue;
        }
        while (aTable && aWords >> aWord) {
            if (aWord != "|") {
                aTable->push_back (aWord);
            }
        }
    }
    return aTables;
}

//! Reads theText into an enumeration holding theStart; the value and what
//! is left of the text.
template <typename E>
inline std::pair<int, std::string> Read (const std::string& theText, E theStart = static_cast<E> (0))
{
    boost::string_view aView (theText);
    E aValue = theStart;
    vi::P21RM_EnumDriver<E>::Paste (aView, aValue);
    return std::make_pair (static_cast<int> (aValue), std::string (aView.data(), aView.size()));
}

template <typename E>
inline std::string Written (int theValue)
{
    Text anOut;
    const vi::P21WM_FormatterContext aContext (nullptr, nullptr);
    const E aValue = static_cast<E> (theValue);
    vi::P21WM_EnumDriver<E> (anOut, aContext, aValue).Paste();
    return anOut.c_str();
}

//! Every literal written and read back; a literal a table literal begins,
//! and the lower-case literal, are no match and pass over to the separator.
template <typename E>
inline void CheckTable (const std::string& theName, const std::vector<std::string>& theLiterals)
{
    ASSERT_FALSE (theLiterals.empty()) << theName;
    const E aLast = static_cast<E> (theLiterals.size() - 1);
    for (size_t i = 0; i < theLiterals.size(); ++i) {
        const std::string aText = Written<E> (static_cast<int> (i));
        EXPECT_EQ (aText, "." + theLiterals[i] + ".") << theName;
        EXPECT_EQ (Read<E> (aText + ",#7)"), std::make_pair (static_cast<int> (i), std::string ("#7)"))) << theName;
        EXPECT_EQ (Read<E> (aText + ")"), std::make_pair (static_cast<int> (i), std::string())) << theName;
        EXPECT_EQ (Read<E> ("." + theLiterals[i] + "ER.,#7", aLast), std::make_pair (static_cast<int> (aLast), std::string ("#7")))
            << theName << " " << theLiterals[i];
        std::string aLower = theLiterals[i];
        for (char& c : aLower) {
            c = static_cast<char> (std::tolower (static_cast<unsigned char> (c)));
        }
        EXPECT_EQ (Read<E> ("." + aLower + ".,#7", aLast), std::make_pair (static_cast<int> (aLast), std::string ("#7")))
            << theName << " " << aLower;
    }
}

} // namespace IFCTest

#endif
