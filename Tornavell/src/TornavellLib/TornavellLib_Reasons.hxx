#ifndef _TornavellLib_Reasons_HeaderFile
#define _TornavellLib_Reasons_HeaderFile

#include <Base_LoggerAppender.hxx>
#include <Base_Macro.hxx>

#include <QString>

#include <iosfwd>
#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

namespace velto {

//! Keeps the WARNING and ERROR records one import or export logs while it
//! lives, so that the converter and the desktop can tell the user why a
//! file failed or was read only in part: the first distinct ones in their
//! order, errors before the warnings they find no room beside, and how
//! many distinct ones followed. The logger's threshold is
//! lowered to WARNING meanwhile when it stands above (restored when the
//! last of the collectors that live at once stops).
class VELTO_EXPORT TornavellLib_Reasons : public Base_LoggerAppender
{
public:
    static constexpr size_t THE_SHOWN = 20;
    //! How many a message in the desktop's window tells.
    static constexpr size_t THE_TOLD = 4;

    //! One kept record: its text as the user reads it.
    struct Line
    {
        bool        myIsError;
        std::string myText;
    };

    TornavellLib_Reasons();
    ~TornavellLib_Reasons() override;

    //! No record is kept after this.
    void Stop();

    void Append (const unsigned short* theLine) override;

    bool IsEmpty() const;

    //! True when an ERROR record was logged or added, also one past the
    //! kept ones.
    bool HasError() const;

    //! Adds a reason of the step itself (an exception's text), as an ERROR.
    void Add (const std::string& theText);

    //! Adds theText as a WARNING that is kept whatever came before, once:
    //! what the user must read of the run itself (its log cut short).
    void Keep (const std::string& theText);

    //! Puts theText first, as an ERROR: the reason a step found itself
    //! after the records that led to it. Its own record, when it was
    //! logged too, is not told again.
    void Lead (const std::string& theText);

    //! Puts the kept ERROR records before the WARNING ones, each in their
    //! order: where content was lost, that is what the user reads first.
    void ErrorsFirst();

    //! The kept records, in their order.
    std::vector<Line> Lines() const;

    //! How many distinct records came after the kept ones.
    size_t More() const;

    //! Writes the kept records one per line ("ERROR: ..." or "WARNING: ...")
    //! after theHeader, then the count of the rest; nothing when there is none.
    void Print (std::ostream& theStream, const std::string& theHeader) const;

    //! The first theMax kept records as rich text, one a line, each
    //! escaped, then how many more there are; empty when none was kept.
    //! With theLists, a record that ends in a list of counted names
    //! ("...: A (3), B (1)") is told by its sentence alone and its list goes
    //! to theLists, one a line: a reader's inventory is for the curious, its
    //! reasons are for everyone.
    QString RichText (size_t theMax, QString* theLists = nullptr) const;

    //! Splits a record that ends in a list of counted names into its
    //! sentence and that list; false, and nothing set, for any other record.
    static bool SplitList (const std::string& theText, std::string& theSentence, std::string& theList);

    //! The message as a user reads it: a bare library exception text
    //! ("std::bad_alloc", "stoi", ...) gets the sentence that says what
    //! happened.
    static std::string Explain (const std::string& theText);

private:
    //! The kept records as they are told: those that name a record of the
    //! file in its order.
    std::vector<Line> Ordered() const;

private:
    bool                       myIsRegistered = true;
    mutable std::mutex         myMutex;
    std::vector<Line>          myLines;
    std::unordered_set<size_t> mySeen;
    size_t                     myMore = 0;
    size_t                     myMoreErrors = 0; //!< of myMore
    size_t                     myNbErrors = 0;
};

} // namespace velto

#endif
