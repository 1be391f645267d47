#ifndef _P21TestTools_HeaderFile
#define _P21TestTools_HeaderFile

#include <P21TestSchema.hxx>

#include <Base_Logger.hxx>
#include <Base_LoggerAppender.hxx>
#include <Base_LoggerAppenderImpl.hxx>

#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

namespace P21TestTools {

//! Keeps the lines the global logger sends at WARNING and above while it
//! lives.
class LogCapture : public velto::Base_LoggerAppender
{
public:
    explicit LogCapture (velto::Base_Logger::Level theLevel = velto::Base_Logger::WARNING)
    : myLogger (velto::Base_Logger::GlobalInstance()),
      myPrevious (myLogger.GetLevel())
    {
        Construct (std::make_shared<velto::internal::Base_LoggerAppenderImpl> (this));
        myLogger.SetLevel (theLevel);
        myLogger.Register (*this);
    }

    ~LogCapture() override
    {
        myLogger.Unregister (*this);
        myLogger.SetLevel (myPrevious);
    }

    void Append (const unsigned short* theLine) override
    {
        std::lock_guard<std::mutex> aLock (myMutex);
        myLines.push_back (velto::Base_UTF16String (theLine).ToUTF8().Data());
    }

    std::vector<std::string> Lines()
    {
        std::lock_guard<std::mutex> aLock (myMutex);
        return myLines;
    }

    //! Number of lines holding theText.
    size_t Count (const std::string& theText)
    {
        size_t aCount = 0;
        for (const std::string& aLine : Lines()) {
            aCount += aLine.find (theText) != std::string::npos ? 1 : 0;
        }
        return aCount;
    }

    std::string All()
    {
        std::string anAll;
        for (const std::string& aLine : Lines()) {
            anAll += aLine + "\n";
        }
        return anAll;
    }

private:
    velto::Base_Logger&      myLogger;
    velto::Base_Logger::Level myPrevious;
    std::mutex               myMutex;
    std::vector<std::string> myLines;
};

//! A model parsed from a text with the test schema.
struct Parsed
{
    std::shared_ptr<velto::internal::P21Base_Model> Model;
    bool                                            IsOk = false;
};

inline Parsed Parse (const P21TestSchema::Schema& theSchema, const std::string& theText, bool theConcurrent)
{
    Parsed aResult;
    aResult.Model = std::make_shared<velto::internal::P21Base_Model>();
    velto::internal::P21RM_BaseParser aParser (aResult.Model, &theSchema.Drivers, &theSchema.CombinedBases,
                                               P21TestSchema::ReaderParameters (theConcurrent));
    aResult.IsOk = aParser.Parse (theText.data(), theText.size());
    return aResult;
}

//! An exchange file around the given DATA records.
inline std::string File (const std::string& theRecords)
{
    return "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((''),'2;1');\nFILE_NAME('','',(''),(''),'','','');\n"
           "FILE_SCHEMA(('TEST'));\nENDSEC;\nDATA;\n" + theRecords + "\nENDSEC;\nEND-ISO-10303-21;\n";
}

//! Every record of a model as the test schema writes it, in number order.
inline std::string Dump (const velto::internal::P21Base_Model& theModel)
{
    P21TestSchema::Applier anApplier;
    velto::internal::P21WM_FormatterContext aContext (&theModel, &anApplier);
    velto::Base_String::StringType aText;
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
        if (j == i + 1) {
            continue;
        }
        while (j < theText.size() && (theText[j] == ' ' || theText[j] == '\t' || theText[j] == '\r' || theText[j] == '\n')) {
            ++j;
        }
        aCount += j < theText.size() && theText[j] == '=' ? 1 : 0;
    }
    return aCount;
}

} // namespace P21TestTools

#endif
