/*
 * Builds small exchange files in memory, parses them against the test schema and turns the
 * resulting model back into text that a test can compare. File wraps bare records in the fixed
 * header and trailer, Parse reads such a text into a fresh model, and Dump writes that model's
 * records out again without the wrapper. ReadFile and CountRecords work on plain text instead, so
 * a file's records can be counted without the parser.
 */
#ifndef _P21TestTools_HeaderFile
#define _P21TestTools_HeaderFile

#include <P21TestSchema.hxx>

#include <VeltoLogCapture.hxx>

#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

namespace P21TestTools {

using VeltoTest::LogCapture;

//! A model parsed from a text with the test schema.
struct Parsed
{
    std::shared_ptr<velto::internal::P21Base_Model> Model;
    bool                                            IsOk = false;       //!< what Parse returned
    bool                                            IsComplete = false; //!< every record read, the end found
};

inline Parsed Parse (const P21TestSchema::Schema& theSchema, const std::string& theText, bool theConcurrent)
{
    Parsed aResult;
    aResult.Model = std::make_shared<velto::internal::P21Base_Model>();
    velto::internal::P21RM_BaseParser aParser (aResult.Model, &theSchema.Drivers, &theSchema.CombinedBases,
                                               P21TestSchema::ReaderParameters (theConcurrent));
    aResult.IsOk = aParser.Parse (theText.data(), theText.size());
    // Asked after Parse has run, and kept apart from its return value so that a test can check the
    // two results separately.
    aResult.IsComplete = aParser.IsComplete();
    return aResult;
}

//! An exchange file around the given DATA records.
inline std::string File (const std::string& theRecords)
{
    // Records bring their own "#N=" and closing semicolon; an empty string leaves the DATA section
    // empty.
    return "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((''),'2;1');\nFILE_NAME('','',(''),(''),'','','');\n"
           "FILE_SCHEMA(('TEST'));\nENDSEC;\nDATA;\n" + theRecords + "\nENDSEC;\nEND-ISO-10303-21;\n";
}

//! Every record of a model as the test schema writes it, in number order.
inline std::string Dump (const velto::internal::P21Base_Model& theModel)
{
    P21TestSchema::Applier anApplier;
    velto::internal::P21WM_FormatterContext aContext (&theModel, &anApplier);
    velto::Base_String::StringType aText;
    // Nothing is sorted here, so the output order is the model's own iteration order.
    for (const velto::internal::P21Base_Model::Entry& anEntry : theModel) {
        aText.push_back ('#');
        velto::internal::P21WM_FormatterHelper::Format (anEntry.Number, aText, aContext);
        aText.push_back ('=');
        anApplier (*anEntry.Entity, aText, aContext, true);
        aText.append (";\n");
    }
    return std::string (aText.c_str());
}

inline std::string ReadFile (const std::string& thePath)
{
    // Binary mode keeps line endings as stored. A file that can't be opened yields an empty
    // string.
    std::ifstream aStream (thePath, std::ios::binary);
    std::stringstream aBuffer;
    aBuffer << aStream.rdbuf();
    return aBuffer.str();
}

//! Number of "#N=" records of a text (white space allowed around "=").
inline size_t CountRecords (const std::string& theText)
{
    size_t aCount = 0;
    for (size_t i = 0; i < theText.size(); ++i) {
        if (theText[i] != '#') {
            continue;
        }
        size_t j = i + 1;
        while (j < theText.size() && theText[j] >= '0' && theText[j] <= '9') {
            ++j;
        }
        // A '#' with no digit after it is no record number.
        if (j == i + 1) {
            continue;
        }
        while (j < theText.size() && (theText[j] == ' ' || theText[j] == '\t' || theText[j] == '\r' || theText[j] == '\n')) {
            ++j;
        }
        // References fail this test: "#12 = A(#3,#4);" counts 1, since #3 is followed by a comma
        // and #4 by a parenthesis. The bounds check comes first because the scan may have reached
        // the end of the text.
        aCount += j < theText.size() && theText[j] == '=' ? 1 : 0;
    }
    return aCount;
}

} // namespace P21TestTools

#endif
