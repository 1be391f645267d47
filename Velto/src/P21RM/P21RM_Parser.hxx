#ifndef _P21RM_Parser_HeaderFile
#define _P21RM_Parser_HeaderFile

#include <Base_Allocator.hxx>
#include <Base_ProgressStatus.hxx>
#include <Base_ReaderParameters.hxx>
#include <Base_String.hxx>
#include <Base_UTF16String.hxx>
#include <P21Base_Model.hxx>
#include <P21RM_ParserContext.hxx>
#include <P21RM_UnknownTypes.hxx>

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velto {
namespace internal {

class P21RM_DamagedRecords;
class P21RM_RecordScanner;

//! Reads the DATA section of an exchange file into a model, whatever the
//! schema: the schema comes in as its keyword table and its list of
//! combined-type keywords.
//!
//! The data is cut into chunks of about 4 KB at record ends; the chunks are
//! parsed in parallel, one empty entity made per record through the driver
//! of its keyword, and the entities are registered in file order as their
//! chunks are done; once every record is registered, the entities are
//! filled from their parameter texts in parallel, so references may point
//! forward.
//!
//! Records that cannot be read are logged ("Failed to parse entity: " at
//! WARNING) and skipped; the rest of the file is read. Parse returns false
//! only for a file that cannot be opened or has no DATA section (or when
//! the parse itself fails, logged): damaged records, a missing end of the
//! data section and cancellation leave it true, with IsComplete false, and
//! the model holds what could be read.
class VELTO_EXPORT P21RM_BaseParser
{
public:
    typedef Base_String::StringType                              StringType;
    typedef std::vector<StringType, Base_Allocator<StringType> > KeywordList;

    //! theDrivers and theCombinedBases belong to the schema and must
    //! outlive the parser; of the reader parameters only the concurrency
    //! flag is read.
    P21RM_BaseParser (const std::shared_ptr<P21Base_Model>&                theModel,
                      const P21RM_DriverTable*                             theDrivers,
                      const KeywordList*                                   theCombinedBases,
                      const std::shared_ptr<Base_ReaderParametersImpl>&    theParameters);

    ~P21RM_BaseParser();

    //! Progress and cancellation of the parse; callers assign their own
    //! status before Parse.
    Base_ProgressStatus& ProgressStatus() { return myStatus; }

    //! Parses the file at thePath (mapped into memory).
    bool Parse (const Base_UTF16String& thePath);

    //! Parses an exchange file held in memory.
    bool Parse (const char* theData, size_t theSize);

    //! Moves the data begin past the DATA line; false when there is none.
    bool ParseHeader();

    //! Moves the data end back to the section's last ENDSEC; false (logged)
    //! when the data section has no end.
    bool ParseFooter();

    //! Parses, registers and fills the records between data begin and end;
    //! true.
    bool ParseData();

    //! Whether the last Parse could open and map its file.
    bool IsOpened() const { return myIsOpened; }

    //! Whether the last Parse read every record of a whole data section: no
    //! damaged record, the section's end found, not cancelled.
    bool IsComplete() const { return !myIsDamaged; }

    //! Whether the file of the last Parse begins with "ISO-10303-21;" (after
    //! a byte order mark, white space and comments).
    bool HasFileStart() const { return myHasFileStart; }

    //! The size of the file of the last Parse when it begins as an exchange
    //! file and ends inside its header (no DATA line and no ENDSEC at all):
    //! it was cut short; 0 otherwise.
    size_t EndsInHeader() const { return myEndsInHeader; }

    //! The driver of theKeyword, or null (logged at DEBUG).
    const P21RM_BaseDriver* GetDriver (const StringType& theKeyword) const;

    //! The keyword of the combined type of a complex instance: "COMBINED_"
    //! and the first combined-base keyword K of the list for which "K(" stands
    //! in the parameters outside strings; empty when there is none.
    StringType ExtractCombinedType (const StringType& theParameters) const;
    StringType ExtractCombinedType (const char* theParameters, size_t theLength) const;

    //! Moves p to the first theChar in [p, data end); false when none.
    bool MoveToChar (const char*& p, char theChar) const;

    //! Moves p just past the next record end (")" white space ";" outside
    //! strings and comments); false when none before data end.
    bool MoveToEntityEnd (const char*& p) const;

    const std::shared_ptr<P21Base_Model>& Model() const { return myModel; }

    //! Keeps records, parts of complex instances and typed values of types
    //! without a driver as unknown entities (P21Schema_UnknownEntity), to be
    //! written back as they stand, and logs one warning per such type at the
    //! end of the read; off by default (they are skipped).
    void SetKeepsUnknown (bool theToKeep);

    //! Skips records of types without a driver but counts them by keyword,
    //! and notes references that name no record of the file, for the
    //! reader to report (UnknownTypes); logs nothing itself. Replaces
    //! SetKeepsUnknown; off by default.
    void SetCountsUnknown (bool theToCount);

    //! The types kept as unknown entities or counted, or null when neither.
    const P21RM_UnknownTypes* UnknownTypes() const { return myUnknown.get(); }

    //! The same, to be kept past the parser: what the model's records lost
    //! of what they name (P21RM_UnknownTypes::SkippedReferences).
    std::shared_ptr<const P21RM_UnknownTypes> SharedUnknownTypes() const { return myUnknown; }

    //! What makes a damaged record a loss of the model: a record of a kind
    //! it names (products, representations, relations, ...) that is damaged
    //! or refers to a record left out for damage. Such losses are told at
    //! ERROR at the end of the read, the others at WARNING (see
    //! P21RM_DamagedRecords). Without one, records left out are told at
    //! WARNING only, and records whose parameters stand where their type's
    //! do not are not looked for: the file may be of another schema.
    void SetLossCriterion (const std::function<bool (const P21Schema_BaseEntity&)>& theCriterion) { myLossCriterion = theCriterion; }

    //! Whether, with a loss criterion, records whose parameters stand where
    //! their type's do not are looked for (on by default). Off for a file of
    //! another schema read as this one: its records of the same type names
    //! may have other attributes, which is no damage. Records left out and
    //! malformed references are damage in any schema: they are told by the
    //! criterion either way.
    void SetLooksForMisplacedParameters (bool theToLook) { myLooksForMisplaced = theToLook; }

    //! Called once the header is found, before the data is read, with the
    //! header's bytes (from the file's first byte to the data section): a
    //! reader that does not read the file's schema can say so there and
    //! stop the parse by returning false (Parse then returns false, and
    //! IsRefused says why).
    void SetHeaderCheck (const std::function<bool (const char* theBegin, const char* theEnd)>& theCheck) { myHeaderCheck = theCheck; }

    //! Whether the last Parse stopped at the header check.
    bool IsRefused() const { return myIsRefused; }

    //! The schema names FILE_SCHEMA gives in the header text [theBegin,
    //! theEnd), in their order (quotes doubled in them undone); none when
    //! the header has no FILE_SCHEMA.
    static std::vector<std::string> FileSchemas (const char* theBegin, const char* theEnd);

    //! Number of pieces of the data searched for its cuts at once when
    //! parsing in parallel.
    static size_t MaxTokens();

private:
    bool ParseRange();

    //! Just past the ";" of the DATA keyword at theKeyword, or null when
    //! the keyword is part of another token or no ";" follows it.
    static const char* PastDataLine (const char* theKeyword, const char* theBegin, const char* theEnd);

    static bool HasFileStart (P21RM_RecordScanner& theScanner, const char* theBegin, const char* theEnd);

private:
    Base_ProgressStatus            myStatus;
    std::shared_ptr<P21Base_Model> myModel;
    const P21RM_DriverTable*       myDrivers;
    const KeywordList*             myCombinedBases;
    std::shared_ptr<Base_ReaderParametersImpl> myParameters;
    bool                           myIsConcurrent;
    const char*                    myDataBegin;
    const char*                    myDataEnd;
    std::function<void()>          myDataRelease; //!< unmaps the file once the records are copied
    bool                           myIsOpened;
    std::atomic<bool>              myIsDamaged;
    bool                           myHasFileStart;
    size_t                         myEndsInHeader = 0;
    std::shared_ptr<P21RM_UnknownTypes> myUnknown;
    std::function<bool (const P21Schema_BaseEntity&)> myLossCriterion;
    bool                                               myLooksForMisplaced = true;
    std::function<bool (const char*, const char*)>     myHeaderCheck;
    bool                                               myIsRefused = false;
    std::unique_ptr<P21RM_DamagedRecords> myDamaged;
};

//! The parser bound to a schema's model type; the schema binding defines
//! the static members (its keyword table and its combined-base list).
template <typename ModelType>
class P21RM_Parser : public P21RM_BaseParser
{
public:
    using P21RM_BaseParser::P21RM_BaseParser;

    //! Fills the keyword table, once.
    static void FillDrivers();

    //! The keyword table.
    static const P21RM_DriverTable& GetDrivers();

    //! Fills the list of combined-base keywords, once.
    static void InitCombinedEntities();

    //! The list of combined-base keywords.
    static const KeywordList& GetCombinedBases();

    //! FillDrivers, then InitCombinedEntities; no lock, no done flag (the
    //! schema library's own start-up runs the two under its lock).
    static void InitStatic()
    {
        FillDrivers();
        InitCombinedEntities();
    }
};

} // namespace internal
} // namespace velto

#endif
