#ifndef _STEPWriterTest_HeaderFile
#define _STEPWriterTest_HeaderFile

// Helpers of the writer tests: the records that a builder's model formats
// to, and a look at single records.

#include <STEPBase_Helper.hxx>
#include <STEPBase_Model.hxx>
#include <STEPWG_ModelBuilder.hxx>
#include <STEPWM_Formatter.hxx>

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace STEPWriterTest {

namespace vi = velto::internal;

//! The text of the file that theModel formats to.
inline std::string FileText (const vi::STEPBase_Model& theModel)
{
    vi::STEPBase_Helper::InitStatic();
    vi::STEPWM_Formatter aFormatter;
    std::ostringstream   aStream;
    aFormatter.Format (theModel, aStream);
    return aStream.str();
}

//! The DATA records of a file text, "#n=RECORD;" each, in file order.
inline std::vector<std::string> Records (const std::string& theText)
{
    std::vector<std::string> aRecords;
    std::istringstream       aStream (theText);
    std::string              aLine;
    bool                     isData = false;
    while (std::getline (aStream, aLine)) {
        if (aLine == "DATA;") {
            isData = true;
        } else if (aLine == "ENDSEC;") {
            isData = false;
        } else if (isData && !aLine.empty()) {
            aRecords.push_back (aLine);
        }
    }
    return aRecords;
}

//! The records of a builder's model.
inline std::vector<std::string> Records (const vi::STEPWG_ModelBuilder& theBuilder)
{
    return Records (FileText (*theBuilder.Build()));
}

//! The records of a file made of one root.
inline std::vector<std::string> Records (const boost::intrusive_ptr<vi::STEPSchema_BaseEntity>& theRoot)
{
    vi::STEPWG_ModelBuilder aBuilder (velto::Base_UTF16String ("test.stp"));
    aBuilder.RootEntities().push_back (theRoot);
    return Records (aBuilder);
}

//! The record text after "#n=" of every record, by number.
inline std::map<int, std::string> ByNumber (const std::vector<std::string>& theRecords)
{
    std::map<int, std::string> aMap;
    for (const std::string& aRecord : theRecords) {
        const size_t anEqual = aRecord.find ('=');
        aMap[std::stoi (aRecord.substr (1, anEqual - 1))] = aRecord.substr (anEqual + 1);
    }
    return aMap;
}

//! Records whose text starts with theKeyword followed by "(".
inline std::vector<std::string> WithKeyword (const std::vector<std::string>& theRecords, const std::string& theKeyword)
{
    std::vector<std::string> aFound;
    for (const std::string& aRecord : theRecords) {
        const size_t anEqual = aRecord.find ('=');
        if (aRecord.compare (anEqual + 1, theKeyword.size() + 1, theKeyword + "(") == 0) {
            aFound.push_back (aRecord.substr (anEqual + 1));
        }
    }
    return aFound;
}

//! A record text with every "#n" reference written "#": for comparing
//! records whose numbers follow from the walk rather than from the test.
inline std::string Unnumbered (const std::string& theRecord)
{
    std::string aText;
    for (size_t i = 0; i < theRecord.size(); ++i) {
        aText.push_back (theRecord[i]);
        if (theRecord[i] == '#') {
            while (i + 1 < theRecord.size() && std::isdigit (static_cast<unsigned char> (theRecord[i + 1]))) {
                ++i;
            }
        }
    }
    return aText;
}

//! The records without their "#n=" and with references unnumbered, sorted:
//! the content of a file whatever its numbering.
inline std::vector<std::string> Content (const std::vector<std::string>& theRecords)
{
    std::vector<std::string> aContent;
    for (const std::string& aRecord : theRecords) {
        aContent.push_back (Unnumbered (aRecord.substr (aRecord.find ('=') + 1)));
    }
    std::sort (aContent.begin(), aContent.end());
    return aContent;
}

//! The first record text that starts with theKeyword, or "".
inline std::string FirstWithKeyword (const std::vector<std::string>& theRecords, const std::string& theKeyword)
{
    const std::vector<std::string> aFound = WithKeyword (theRecords, theKeyword);
    return aFound.empty() ? std::string() : aFound.front();
}

} // namespace STEPWriterTest

#endif
