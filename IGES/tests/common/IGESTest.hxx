/*
 * Carries IGES data round a loop and compares what comes out. ParseText and ParseFile make a
 * model, Renumber gives its entities new odd numbers, and FormatText turns a model back into text,
 * while FileBuilder makes input text without using the writer. For comparison, DumpModel runs each
 * entity through Dumper into a flat list of tokens, and SameDumps walks two such dumps side by
 * side. References are dumped as Directory Entry numbers, so two models match only if they number
 * their entities alike. LogCapture changes the global logger, so captures have to end in the
 * reverse order of their creation.
 */
#ifndef _IGESTest_HeaderFile
#define _IGESTest_HeaderFile

// Helpers shared by the IGES tests: parsing text or files, building small
// IGES files record by record, capturing the log, and dumping entities
// field by field so that two models (or a model and the kernel's reading of
// the same file) can be compared.

#include <Velto/tests/common/VeltoTest.hxx>

#include <Base_LoggerAppender.hxx>
#include <Base_LoggerStreamAppender.hxx>
#include <Base_Logger.hxx>
#include <Base_ReaderParameters.hxx>
#include <IGESBase_Model.hxx>
#include <IGES_WriterParameters.hxx>
#include <IGESRM_Parser.hxx>
#include <IGESTest_Fields.hxx>
#include <IGESWM_Formatter.hxx>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace IGESTest {

typedef velto::internal::IGESBase_Model        Model;
typedef std::shared_ptr<Model>                 ModelPtr;
typedef velto::internal::IGESSchema_BaseEntity Entity;
typedef velto::internal::IGESSchema_EntityPtr  EntityPtr;

//! The five shared IGES test files with the numbers of entities that the
//! reader creates for each (the pairs of unregistered types and forms are
//! skipped).
struct DataFile
{
    const char* Name;
    size_t      Entities;
};

inline const std::vector<DataFile>& DataFiles()
{
    // A local static is built at the first call, so the list is ready even when test suites are
    // instantiated during static initialization, whatever the order of the translation units.
    static const std::vector<DataFile> THE_FILES = {
        { "OCC8842_cone_CATIA.igs", 28 },
        { "OCC8842_cylinder_Ideas.igs", 23 },
        { "PRO20359-L1.igs", 21 },
        { "bearing.iges", 2932 },
        { "bug22869_Spring.igs", 48 },
    };
    return THE_FILES;
}

//! A test name for a data file: its name with every other character than
//! letters and digits replaced by "_".
inline std::string DataFileName (const ::testing::TestParamInfo<DataFile>& theInfo)
{
    std::string aName = theInfo.param.Name;
    // GoogleTest accepts only letters, digits and underscores in parameter names, and they have to
    // be unique: PRO20359-L1.igs becomes PRO20359_L1_igs. Two files that differ only in
    // punctuation would clash.
    for (char& aChar : aName) {
        // The cast matters where char is signed: isalnum is undefined for negative values other
        // than EOF.
        if (!isalnum (static_cast<unsigned char> (aChar))) {
            aChar = '_';
        }
    }
    return aName;
}

//! The records of theText without their line ends.
inline std::vector<std::string> Lines (const std::string& theText)
{
    std::vector<std::string> aLines;
    std::istringstream aStream (theText);
    // getline yields nothing after a final line end, so a text that ends in one gives no
    // additional empty record.
    for (std::string aLine; std::getline (aStream, aLine);) {
        // Files with CR LF line ends leave the CR behind, which would make an 80-column record
        // count as 81.
        if (!aLine.empty() && aLine.back() == '\r') {
            aLine.pop_back();
        }
        aLines.push_back (aLine);
    }
    return aLines;
}

inline std::string DataPath (const std::string& theName)
{
    return VeltoTest::DataPath ("iges/" + theName);
}

inline std::string ReadBytes (const std::string& thePath)
{
    // Binary mode keeps line ends as they are, which byte comparisons depend on. A file that
    // cannot be opened gives an empty string and no error.
    std::ifstream aFile (thePath, std::ios::binary);
    return std::string ((std::istreambuf_iterator<char> (aFile)), std::istreambuf_iterator<char>());
}

inline void WriteBytes (const std::string& thePath, const std::string& theBytes)
{
    // Binary mode again, so that "\n" is not expanded on Windows; an existing file is replaced.
    std::ofstream aFile (thePath, std::ios::binary);
    aFile << theBytes;
}

inline std::shared_ptr<velto::internal::Base_ReaderParametersImpl> Parameters (bool theConcurrent)
{
    std::shared_ptr<velto::internal::Base_ReaderParametersImpl> aParameters =
        std::make_shared<velto::internal::Base_ReaderParametersImpl>();
    aParameters->myConcurrency = theConcurrent;
    return aParameters;
}

//! Parses the bytes of an IGES file; theOk receives Parse's result.
inline ModelPtr ParseText (const std::string& theText, bool theConcurrent = false, bool* theOk = nullptr)
{
    // The model is returned whether or not parsing succeeded, so a caller that needs a complete
    // one has to pass theOk and check it.
    ModelPtr aModel = std::make_shared<Model>();
    velto::internal::IGESRM_Parser aParser (aModel, velto::Base_ProgressStatus(), Parameters (theConcurrent));
    const bool isOk = aParser.Parse (theText.data(), theText.size());
    if (theOk) {
        *theOk = isOk;
    }
    return aModel;
}

inline ModelPtr ParseFile (const std::string& thePath, bool theConcurrent = false, bool* theOk = nullptr)
{
    ModelPtr aModel = std::make_shared<Model>();
    velto::internal::IGESRM_Parser aParser (aModel, velto::Base_ProgressStatus(), Parameters (theConcurrent));
    // Takes the route through a file path, where ParseText hands the parser a buffer in memory.
    const bool isOk = aParser.Parse (velto::Base_UTF16String (thePath.c_str()));
    if (theOk) {
        *theOk = isOk;
    }
    return aModel;
}

//! Writer parameters with the given flags.
inline velto::IGES_WriterParameters WriterParameters (bool theConcurrent, bool theDeterministic = true)
{
    velto::IGES_WriterParameters aParameters;
    // Both flags are set through the implementation object, as this helper is about internal
    // settings. Deterministic writing is on by default, because the tests compare written texts
    // byte by byte.
    aParameters.Impl()->myConcurrency = theConcurrent;
    aParameters.Impl()->myDeterministicWrite = theDeterministic;
    return aParameters;
}

//! A model of theModel's entities numbered 1, 3, 5, ... in theModel's
//! order, as the writer's model filler numbers them.
inline ModelPtr Renumber (const Model& theModel)
{
    ModelPtr aModel = std::make_shared<Model>();
    // The values outside the entities have to be carried over by hand. DumpModel puts them under
    // number 0, so a forgotten one would show up as a difference between the models.
    aModel->unitFactor = theModel.unitFactor;
    aModel->minimumResolution = theModel.minimumResolution;
    aModel->isWorkNcCadSolid = theModel.isWorkNcCadSolid;
    uint64_t aNumber = 1;
    for (const Model::Entry& anEntry : theModel.Entries()) {
        // The pointer is inserted, not a copy of the entity: both models share it, and a change
        // made through one is seen in the other.
        aModel->Insert (aNumber, anEntry.Entity);
        // A Directory Entry takes two records and is known by the number of the first, hence the
        // step of 2: entities numbered 1, 7 and 9 become 1, 3 and 5.
        aNumber += 2;
    }
    return aModel;
}

//! theModel formatted into a text (the file name part.igs for the Global
//! section); theOk receives Format's result.
inline std::string FormatText (const ModelPtr& theModel, bool theConcurrent = false, bool* theOk = nullptr,
                               const char* theFileName = "part.igs")
{
    const velto::IGES_WriterParameters aParameters = WriterParameters (theConcurrent);
    velto::internal::IGESWM_Formatter aFormatter (theModel, aParameters);
    std::ostringstream aStream;
    velto::Base_ProgressStatus aStatus;
    velto::Base_ProgressScope aScope (aStatus);
    // The text is returned even if this fails, with whatever was written until then; only theOk
    // tells the difference.
    const bool isOk = aFormatter.Format (aStream, velto::Base_UTF16String (theFileName), aScope);
    if (theOk) {
        *theOk = isOk;
    }
    return aStream.str();
}

//! The log of the global logger from theLevel on, while the object lives.
class LogCapture
{
public:
    // The old level is read here, before the body changes it, so that the destructor can put it
    // back.
    explicit LogCapture (velto::Base_Logger::Level theLevel = velto::Base_Logger::WARNING)
    : myAppender (myStream),
      myOldLevel (velto::Base_Logger::GlobalInstance().GetLevel())
    {
        velto::Base_Logger::GlobalInstance().SetLevel (theLevel);
        mySentry.reset (new velto::Base_LoggerAppender::Sentry (velto::Base_Logger::GlobalInstance(), myAppender));
    }

    ~LogCapture()
    {
        // The appender is taken off before the level goes back, so that no message let through by
        // the old level can still reach the stream.
        mySentry.reset();
        velto::Base_Logger::GlobalInstance().SetLevel (myOldLevel);
    }

    std::string Text() const { return myStream.str(); }

    //! How often theText occurs in the log.
    size_t Count (const std::string& theText) const
    {
        const std::string aLog = myStream.str();
        size_t aCount = 0;
        // The search goes on one character after each hit, so overlapping occurrences count: "aa"
        // occurs twice in "aaa".
        for (size_t aPos = aLog.find (theText); aPos != std::string::npos; aPos = aLog.find (theText, aPos + 1)) {
            ++aCount;
        }
        return aCount;
    }

    size_t Lines() const
    {
        const std::string aLog = myStream.str();
        // Counts line ends, so a message that spans several lines counts more than once.
        return static_cast<size_t> (std::count (aLog.begin(), aLog.end(), '\n'));
    }

private:
    // Members are initialized in the order of declaration, so the stream has to stay before the
    // appender that writes to it. They are destroyed in reverse order, which lets the stream
    // outlive its user.
    std::ostringstream                                     myStream;
    velto::Base_LoggerStreamAppender                       myAppender;
    velto::Base_Logger::Level                              myOldLevel;
    std::unique_ptr<velto::Base_LoggerAppender::Sentry>    mySentry;
};

//! Directory Entry fields of a built file, as texts of their 8 columns.
struct DirectoryFields
{
    // The fields are texts and not numbers, so that a test can also put blank or malformed columns
    // into a file. An empty text becomes eight blanks.
    std::string Level;
    std::string Matrix;
    // Four numbers of two digits: blank status, subordinate switch, entity use and hierarchy.
    std::string Status = "00000000";
    std::string Color;
    std::string Label;
    std::string Subscript;
    std::string Form; //!< empty: the entity's form number
};

//! Builds an IGES file of 80-column records: a Start record, the Global
//! section, the Directory Entry pairs with their Parameter Data pointers and
//! line counts, the Parameter Data records and the Terminate record.
class FileBuilder
{
public:
    FileBuilder()
    : myGlobal ("1H,,1H;,4Htest,8Htest.igs,4Htest,3H1.0,32,38,6,308,15,4Htest,1.0,2,2HMM,1,0.02,"
                "15H20200101.000000,0.001,100.0,,,11,0,15H20200101.000000;")
    {}

    FileBuilder& Global (const std::string& theText)
    {
        // Replaces the whole section, delimiters and final semicolon included; nothing is merged
        // with the default.
        myGlobal = theText;
        return *this;
    }

    //! Adds an entity; its Directory Entry sequence number is returned.
    int Add (int theType, int theForm, const std::string& theParameters,
             const DirectoryFields& theFields = DirectoryFields())
    {
        myEntries.push_back (Entry { theType, theForm, theParameters, theFields });
        // The entity at position n starts at record 2n - 1, so the first gets 1 and the second 3.
        // The number is known before the file is built and can go straight into the parameters of
        // later entities.
        return static_cast<int> (2 * myEntries.size() - 1);
    }

    //! The file; records are joined by theLineEnd.
    std::string Text (const std::string& theLineEnd = "\n") const
    {
        std::vector<std::string> aRecords;
        aRecords.push_back (Record ("", 'S', 1));
        int aNumber = 0;
        // The section is cut every 72 columns wherever that falls, even inside a number or a
        // string.
        for (size_t i = 0; i < myGlobal.size(); i += 72) {
            aRecords.push_back (Record (myGlobal.substr (i, 72), 'G', ++aNumber));
        }
        std::vector<std::string> aParameters;
        int aDirectory = 0;
        // Number of the Parameter Data record where the next entity starts; record numbers count
        // from 1.
        int aPointer = 1;
        for (const Entry& anEntry : myEntries) {
            // Taken before aDirectory advances: the number of the entity's first Directory Entry
            // record, which its parameter lines repeat as their back pointer.
            const int aFirst = aDirectory + 1;
            std::vector<std::string> aLines;
            // Parameters fill 64 columns, and the back pointer takes the other 8 of the 72. Empty
            // parameters make no line at all, so the entity gets a line count of 0.
            for (size_t i = 0; i < anEntry.Parameters.size(); i += 64) {
                std::string aLine = anEntry.Parameters.substr (i, 64);
                aLine.resize (64, ' ');
                aLines.push_back (aLine + Field (std::to_string (aFirst)));
            }
            const DirectoryFields& f = anEntry.Fields;
            const std::string aType = Field (std::to_string (anEntry.Type));
            // Nine fields of 8 columns fill the 72 exactly, so a field added or left out would
            // shift those after it. This record holds the type, the parameter pointer, level,
            // matrix and status; the second holds color, line count, form, label and subscript.
            aRecords.push_back (Record (aType + Field (std::to_string (aPointer)) + Field ("0") + Field ("0")
                                        + Field (f.Level) + Field ("0") + Field (f.Matrix) + Field ("0")
                                        + Field (f.Status), 'D', ++aDirectory));
            aRecords.push_back (Record (aType + Field ("0") + Field (f.Color) + Field (std::to_string (aLines.size()))
                                        + Field (f.Form.empty() ? std::to_string (anEntry.Form) : f.Form)
                                        + Field ("") + Field ("") + Field (f.Label) + Field (f.Subscript),
                                        'D', ++aDirectory));
            // 100 characters of parameters take two lines, so an entity starting at record 1 puts
            // the next one at record 3.
            aPointer += static_cast<int> (aLines.size());
            // The lines are set aside because the Parameter Data section may start only after the
            // last Directory Entry.
            aParameters.insert (aParameters.end(), aLines.begin(), aLines.end());
        }
        int aNumberP = 0;
        for (const std::string& aLine : aParameters) {
            aRecords.push_back (Record (aLine, 'P', ++aNumberP));
        }
        char aTerminate[80];
        // The Terminate record repeats the last number of each section in 8 columns each, 32 in
        // all; Record pads the rest. The Start section is always the single record written above.
        std::snprintf (aTerminate, sizeof (aTerminate), "S%7dG%7dD%7dP%7d", 1, aNumber, aDirectory, aNumberP);
        aRecords.push_back (Record (aTerminate, 'T', 1));
        std::string aText;
        for (const std::string& aRecord : aRecords) {
            // The last record gets theLineEnd too, and an empty theLineEnd makes the records
            // follow each other without a break.
            aText += aRecord + theLineEnd;
        }
        return aText;
    }

    //! An 80-column record: theData padded to 72, the letter, the number.
    static std::string Record (const std::string& theData, char theSection, int theNumber)
    {
        // Longer data is cut without notice, so callers have to split it into pieces of 72 columns
        // first.
        std::string aRecord = theData.substr (0, 72);
        aRecord.resize (72, ' ');
        char aTail[16];
        // One letter and seven columns for the number complete the 80: record 3 of the Directory
        // Entry section ends in D, six blanks and 3.
        std::snprintf (aTail, sizeof (aTail), "%c%7d", theSection, theNumber);
        return aRecord + aTail;
    }

    //! theText right-aligned in 8 columns.
    static std::string Field (const std::string& theText)
    {
        // A text of more than 8 characters loses its end, so that the columns after it do not
        // move.
        return theText.size() >= 8 ? theText.substr (0, 8) : std::string (8 - theText.size(), ' ') + theText;
    }

private:
    struct Entry
    {
        int             Type;
        int             Form;
        std::string     Parameters;
        DirectoryFields Fields;
    };
    std::string        myGlobal;
    std::vector<Entry> myEntries;
};

// ---------------------------------------------------------------------------
// Dumps
// ---------------------------------------------------------------------------

//! One value of a dump.
struct Token
{
    enum Kind { Int, Real, Text };
    // Tells which of the three values counts; the Make functions leave the other two at zero or
    // empty.
    Kind        TheKind;
    long long   IntValue;
    double      RealValue;
    std::string TextValue;
    std::string Name;

    // The braces fill the members in the order of their declaration, so reordering the fields
    // means changing all three functions.
    static Token MakeInt (const std::string& theName, long long theValue) { return Token { Int, theValue, 0.0, std::string(), theName }; }
    static Token MakeReal (const std::string& theName, double theValue) { return Token { Real, 0, theValue, std::string(), theName }; }
    static Token MakeText (const std::string& theName, const std::string& theValue) { return Token { Text, 0, 0.0, theValue, theName }; }

    std::string ToString() const
    {
        std::ostringstream aStream;
        // 17 significant digits tell any two different doubles apart, so a reported difference
        // never shows the same number on both sides.
        aStream.precision (17);
        aStream << Name << "=";
        switch (TheKind) {
            case Int:  aStream << IntValue; break;
            case Real: aStream << RealValue; break;
            case Text: aStream << "'" << TextValue << "'"; break;
        }
        return aStream.str();
    }
};
typedef std::vector<Token> Tokens;

//! Turns the fields of an entity into tokens; references become the
//! Directory Entry numbers that theModel gives them (0 for none).
class Dumper
{
public:
    // Both arguments are kept by reference and have to outlive the dumper.
    Dumper (const Model& theModel, Tokens& theOut) : myModel (theModel), myOut (theOut) {}

    void operator() (const char* theName, int32_t theValue) { myOut.push_back (Token::MakeInt (theName, theValue)); }
    void operator() (const char* theName, double theValue) { myOut.push_back (Token::MakeReal (theName, theValue)); }
    void operator() (const char* theName, const velto::Base_String::StringType& theValue)
    {
        // Copied by length and not as a C string, so characters after an embedded null still take
        // part in the comparison.
        myOut.push_back (Token::MakeText (theName, std::string (theValue.data(), theValue.size())));
    }
    void operator() (const char* theName, const boost::optional<double>& theValue)
    {
        // The extra token keeps an unset value apart from a set 0.0: unset gives just .has=0,
        // while 0.0 gives .has=1 and the value.
        myOut.push_back (Token::MakeInt (std::string (theName) + ".has", theValue ? 1 : 0));
        if (theValue) {
            (*this) (theName, *theValue);
        }
    }
    template <size_t N>
    void operator() (const char* theName, const std::array<double, N>& theValue)
    {
        // No size token is needed here, since the type fixes the length.
        for (double aValue : theValue) {
            (*this) (theName, aValue);
        }
    }
    template <size_t N, size_t M>
    void operator() (const char* theName, const std::array<std::array<double, M>, N>& theValue)
    {
        for (const std::array<double, M>& aRow : theValue) {
            (*this) (theName, aRow);
        }
    }
    template <typename T>
    void operator() (const char* theName, const boost::intrusive_ptr<T>& theValue)
    {
        // Only the number is recorded and the referenced entity is not entered, so entities that
        // refer to each other cause no endless recursion.
        myOut.push_back (Token::MakeInt (theName, static_cast<long long> (myModel.FindNumber (theValue.get()))));
    }
    template <typename T>
    void operator() (const char* theName, const velto::internal::IGESSchema_Vector<T>& theValue)
    {
        // The size goes first so that neighboring lists cannot blend: {1, 2} and {} would
        // otherwise give the same values as {1} and {2}.
        myOut.push_back (Token::MakeInt (std::string (theName) + ".size", static_cast<long long> (theValue.size())));
        // The call picks the overload for the element type, so lists of lists, pairs or references
        // are taken apart step by step. Member bodies see all overloads of the class, whatever
        // their order.
        for (const T& anElement : theValue) {
            (*this) (theName, anElement);
        }
    }
    template <typename A, typename B>
    void operator() (const char* theName, const std::pair<A, B>& theValue)
    {
        (*this) (theName, theValue.first);
        (*this) (theName, theValue.second);
    }
    void operator() (const char* theName, const velto::internal::IGESSchema_GenericData::Value& theValue)
    {
        // A local class cannot have member templates, so each alternative of the variant has its
        // own operator, which passes the value on to the matching overload of the dumper.
        struct Visitor : public boost::static_visitor<void>
        {
            Dumper*     Owner;
            const char* Name;
            void operator() (int32_t theInt) const { (*Owner) (Name, theInt); }
            void operator() (double theReal) const { (*Owner) (Name, theReal); }
            void operator() (const velto::Base_String::StringType& theText) const { (*Owner) (Name, theText); }
            void operator() (const EntityPtr& theEntity) const { (*Owner) (Name, theEntity); }
        };
        Visitor aVisitor;
        aVisitor.Owner = this;
        aVisitor.Name = theName;
        boost::apply_visitor (aVisitor, theValue);
    }

private:
    const Model& myModel;
    Tokens&      myOut;
};

//! The Directory Entry part and the fields of theEntity.
inline Tokens DumpEntity (const Model& theModel, const Entity& theEntity)
{
    Tokens aTokens;
    Dumper aDumper (theModel, aTokens);
    // Type and form come first, so that two entities of different kinds are reported as such and
    // not by some later field.
    aTokens.push_back (Token::MakeInt ("type", theEntity.EntityTypeNumber()));
    aTokens.push_back (Token::MakeInt ("form", theEntity.formNumber));
    aTokens.push_back (Token::MakeInt ("level", theEntity.level));
    aDumper ("transformation", theEntity.transformation);
    aTokens.push_back (Token::MakeInt ("blank", theEntity.status.BlankStatus()));
    aTokens.push_back (Token::MakeInt ("subordinate", theEntity.status.SubordinateSwitch()));
    aTokens.push_back (Token::MakeInt ("use", theEntity.status.EntityUse()));
    aTokens.push_back (Token::MakeInt ("hierarchy", theEntity.status.Hierarchy()));
    if (const velto::internal::IGESSchema_ColorDefinition* aColor = theEntity.ColorDefinition()) {
        // A color given by an entity is recorded as its negated number, the way IGES files store
        // it: a definition at #3 gives -3 and cannot be taken for color number 3.
        aTokens.push_back (Token::MakeInt ("color", -static_cast<long long> (theModel.FindNumber (aColor))));
    } else {
        aTokens.push_back (Token::MakeInt ("color", static_cast<long long> (theEntity.ColorNumber())));
    }
    aDumper ("label", theEntity.label);
    aDumper ("name", theEntity.nameProperty);
    aDumper ("properties", theEntity.properties);
    // Adds the fields particular to the entity's type after the common part, through the same
    // overloads.
    ForEachField (theEntity, aDumper);
    return aTokens;
}

//! Every entity of theModel by Directory Entry number, with the Global
//! values under number 0.
inline std::map<uint64_t, Tokens> DumpModel (const Model& theModel)
{
    std::map<uint64_t, Tokens> aDump;
    // Entities numbered by Renumber start at 1, so 0 is free for the Global values.
    aDump[0] = { Token::MakeReal ("unitFactor", theModel.unitFactor),
                 Token::MakeReal ("minimumResolution", theModel.minimumResolution),
                 Token::MakeInt ("isWorkNcCadSolid", theModel.isWorkNcCadSolid ? 1 : 0) };
    for (const Model::Entry& anEntry : theModel.Entries()) {
        aDump[anEntry.Number] = DumpEntity (theModel, *anEntry.Entity);
    }
    return aDump;
}

//! Equal token lists; reals within theTolerance relative (absolute below 1).
inline bool SameTokens (const Tokens& theLeft, const Tokens& theRight, double theTolerance, std::string* theWhy = nullptr)
{
    // The common part is compared before the sizes, so that theWhy can name the first differing
    // token, which says more than two lengths.
    const size_t aSize = std::min (theLeft.size(), theRight.size());
    for (size_t i = 0; i < aSize; ++i) {
        const Token& a = theLeft[i];
        const Token& b = theRight[i];
        // Different kinds never match, so an integer 1 and a real 1.0 are a difference. Token
        // names serve the messages only and are not compared.
        bool isSame = a.TheKind == b.TheKind;
        if (isSame && a.TheKind == Token::Int) {
            isSame = a.IntValue == b.IntValue;
        } else if (isSame && a.TheKind == Token::Text) {
            isSame = a.TextValue == b.TextValue;
        } else if (isSame) {
            // The scale never drops below 1. With a tolerance of 1e-9, values near 1000 may differ
            // by 1e-6, and values near zero by 1e-9.
            const double aScale = std::max ({ 1.0, std::fabs (a.RealValue), std::fabs (b.RealValue) });
            // NaN is unequal even to itself and needs its own test. Equal infinities need the
            // plain comparison, since their difference is NaN.
            isSame = (std::isnan (a.RealValue) && std::isnan (b.RealValue))
                  || a.RealValue == b.RealValue
                  || std::fabs (a.RealValue - b.RealValue) <= theTolerance * aScale;
        }
        if (!isSame) {
            if (theWhy) {
                *theWhy = "token " + std::to_string (i) + ": " + a.ToString() + " against " + b.ToString();
            }
            return false;
        }
    }
    // Reached when the shorter list matches the start of the longer one, as when one entity has
    // additional fields at its end.
    if (theLeft.size() != theRight.size()) {
        if (theWhy) {
            *theWhy = "sizes " + std::to_string (theLeft.size()) + " against " + std::to_string (theRight.size());
        }
        return false;
    }
    return true;
}

//! Equal dumps; theWhy names the first difference.
inline bool SameDumps (const std::map<uint64_t, Tokens>& theLeft, const std::map<uint64_t, Tokens>& theRight,
                       double theTolerance, std::string* theWhy = nullptr)
{
    // Has to come first: the loop below tests only the end of the left map, and equal sizes keep
    // the right iterator from running past its own.
    if (theLeft.size() != theRight.size()) {
        if (theWhy) {
            *theWhy = "entity counts " + std::to_string (theLeft.size()) + " against " + std::to_string (theRight.size());
        }
        return false;
    }
    for (std::map<uint64_t, Tokens>::const_iterator a = theLeft.begin(), b = theRight.begin(); a != theLeft.end(); ++a, ++b) {
        std::string aWhy;
        // Maps are sorted by number, so walking them in step pairs equal numbers as long as the
        // dumps agree. If the numbers differ, the tokens are not compared and aWhy stays empty.
        if (a->first != b->first || !SameTokens (a->second, b->second, theTolerance, &aWhy)) {
            if (theWhy) {
                *theWhy = "entity #" + std::to_string (a->first) + " against #" + std::to_string (b->first) + ": " + aWhy;
            }
            return false;
        }
    }
    return true;
}

} // namespace IGESTest

#endif
