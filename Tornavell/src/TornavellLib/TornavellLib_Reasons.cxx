#include <TornavellLib_Reasons.hxx>

#include <Base_Logger.hxx>
#include <Base_LoggerAppenderImpl.hxx>
#include <Base_LoggerEvent.hxx>
#include <Base_LoggerLayout.hxx>
#include <Base_TemporaryFolder.hxx>
#include <Base_UTF16String.hxx>

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <iterator>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <ostream>

namespace velto {

namespace {

//! The level of an event as one digit, then its message: no time or thread.
class TornavellLib_Reasons_Layout : public internal::Base_LoggerLayout
{
public:
    void Format (Base_UTF16String::StringType& theLine, const internal::Base_LoggerEvent& theEvent) const override
    {
        theLine.assign (1, static_cast<Base_UTF16String::CharType> ('0' + static_cast<int> (theEvent.Level())));
        theLine += theEvent.Message();
    }
};

//! What a C++ library's own exception text means to a user, for texts that
//! carry no sentence of their own.
struct TornavellLib_Reasons_Explanation
{
    const char* myText;     //!< found anywhere in the message
    const char* mySentence; //!< said before it
};

const TornavellLib_Reasons_Explanation THE_EXPLANATIONS[] = {
    { "bad_alloc", "the file asks for more memory than there is" },
    { "bad_array_new_length", "the file asks for more memory than there is" },
    { "vector::", "a count or size in the file is larger than the data can hold" },
    { "basic_string::", "a text or count in the file is larger than the data can hold" },
    { "stoi", "a number in the file could not be read" },
    { "stol", "a number in the file could not be read" },
    { "stod", "a number in the file could not be read" },
    { "stof", "a number in the file could not be read" },
    { "conversion of data to type", "a value in the file could not be read as the type expected there" },
    { "bad_lexical_cast", "a value in the file could not be read as the type expected there" },
    { "bad_cast", "the data of the file is not of the kind expected there" },
    { "out_of_range", "an index or offset in the file points past its data" },
    { "bad_optional_access", "a value the file should hold is missing" },
};

//! The logger's threshold is shared by every collector living at once (the
//! desktop imports on several threads): the first lowers it, the last
//! puts back what stood before the first.
std::mutex         THE_LEVEL_MUTEX;
int                THE_LIVING = 0;
Base_Logger::Level THE_PREVIOUS_LEVEL = Base_Logger::WARNING;

} // namespace

TornavellLib_Reasons::TornavellLib_Reasons()
{
    const auto anImpl = std::make_shared<internal::Base_LoggerAppenderImpl> (this);
    anImpl->SetLayout (std::make_shared<TornavellLib_Reasons_Layout>());
    Construct (anImpl);
    Base_Logger& aLogger = Base_Logger::GlobalInstance();
    {
        std::lock_guard<std::mutex> aLock (THE_LEVEL_MUTEX);
        if (THE_LIVING++ == 0) {
            THE_PREVIOUS_LEVEL = aLogger.GetLevel();
            if (THE_PREVIOUS_LEVEL > Base_Logger::WARNING) {
                aLogger.SetLevel (Base_Logger::WARNING);
            }
        }
    }
    aLogger.Register (*this, Base_Logger::WARNING, Base_Logger::FATAL);
}

TornavellLib_Reasons::~TornavellLib_Reasons()
{
    Stop();
}

void TornavellLib_Reasons::Stop()
{
    if (!myIsRegistered) {
        return;
    }
    Base_Logger& aLogger = Base_Logger::GlobalInstance();
    aLogger.Unregister (*this);
    myIsRegistered = false;
    std::lock_guard<std::mutex> aLock (THE_LEVEL_MUTEX);
    if (--THE_LIVING == 0) {
        aLogger.SetLevel (THE_PREVIOUS_LEVEL);
    }
}

namespace {

//! The record of the file a reader's message names ("Entity #87 (...)");
//! 0 for a message that names none.
unsigned long long TornavellLib_Reasons_Record (const std::string& theText)
{
    const size_t aStart = theText.find ("Entity #");
    if (aStart == std::string::npos) {
        return 0;
    }
    unsigned long long aNumber = 0;
    for (size_t i = aStart + 8; i < theText.size() && theText[i] >= '0' && theText[i] <= '9' && aNumber < (1ull << 60); ++i) {
        aNumber = aNumber * 10 + static_cast<unsigned long long> (theText[i] - '0');
    }
    return aNumber;
}

} // namespace

void TornavellLib_Reasons::Append (const unsigned short* theLine)
{
    const std::string aText = Base_UTF16String (theLine).ToUTF8().Data();
    if (aText.empty()) {
        return;
    }
    // A writer names the file it writes in the folder beside the output:
    // the user reads the output's name.
    Line aLine { aText[0] - '0' >= Base_Logger::ERROR, Explain (internal::Base_TemporaryFolder::FinalText (aText.substr (1))) };
    std::lock_guard<std::mutex> aLock (myMutex);
    myNbErrors += aLine.myIsError ? 1 : 0;
    // The same reason from several threads or bodies is told once; only a
    // hash of each is kept past the lines shown.
    if (!mySeen.insert (std::hash<std::string>() ((aLine.myIsError ? "E" : "W") + aLine.myText)).second) {
        return;
    }
    if (myLines.size() < THE_SHOWN) {
        myLines.push_back (std::move (aLine));
        return;
    }
    // A loss is told rather than a warning: an error takes the place of the
    // last warning kept, which is counted instead.
    const auto aWarning = std::find_if (myLines.rbegin(), myLines.rend(), [] (const Line& theLine) { return !theLine.myIsError; });
    if (aLine.myIsError && aWarning != myLines.rend()) {
        myLines.erase (std::next (aWarning).base());
        myLines.push_back (std::move (aLine));
    } else if (aLine.myIsError) {
        // Of errors that name records, those first in the file are kept,
        // whichever thread told them first.
        const unsigned long long aRecord = TornavellLib_Reasons_Record (aLine.myText);
        auto                     aLater  = myLines.end();
        for (auto anIt = myLines.begin(); aRecord != 0 && anIt != myLines.end(); ++anIt) {
            const unsigned long long aKept = TornavellLib_Reasons_Record (anIt->myText);
            if (aKept > aRecord && (aLater == myLines.end() || aKept > TornavellLib_Reasons_Record (aLater->myText))) {
                aLater = anIt;
            }
        }
        if (aLater != myLines.end()) {
            *aLater = std::move (aLine);
        }
        ++myMoreErrors;
    }
    ++myMore;
}

std::vector<TornavellLib_Reasons::Line> TornavellLib_Reasons::Ordered() const
{
    // A reader reads its records on several threads: the lines that name a
    // record come in the file's order, in the places such lines took, so
    // that every run of one file tells them alike.
    std::vector<Line>   aLines = myLines;
    std::vector<size_t> aSlots;
    std::vector<Line>   aNamed;
    for (size_t i = 0; i < aLines.size(); ++i) {
        if (TornavellLib_Reasons_Record (aLines[i].myText) != 0) {
            aSlots.push_back (i);
            aNamed.push_back (aLines[i]);
        }
    }
    std::stable_sort (aNamed.begin(), aNamed.end(), [] (const Line& theLeft, const Line& theRight) {
        const unsigned long long aLeft = TornavellLib_Reasons_Record (theLeft.myText), aRight = TornavellLib_Reasons_Record (theRight.myText);
        return aLeft != aRight ? aLeft < aRight : theLeft.myText < theRight.myText;
    });
    for (size_t k = 0; k < aSlots.size(); ++k) {
        aLines[aSlots[k]] = aNamed[k];
    }
    return aLines;
}

bool TornavellLib_Reasons::IsEmpty() const
{
    std::lock_guard<std::mutex> aLock (myMutex);
    return myLines.empty();
}

bool TornavellLib_Reasons::HasError() const
{
    std::lock_guard<std::mutex> aLock (myMutex);
    return myNbErrors > 0;
}

void TornavellLib_Reasons::Add (const std::string& theText)
{
    std::lock_guard<std::mutex> aLock (myMutex);
    ++myNbErrors;
    myLines.push_back (Line { true, Explain (theText) });
}

void TornavellLib_Reasons::Keep (const std::string& theText)
{
    Line                        aLine { false, Explain (theText) };
    std::lock_guard<std::mutex> aLock (myMutex);
    if (!mySeen.insert (std::hash<std::string>() ("W" + aLine.myText)).second) {
        const auto aKept = std::find_if (myLines.begin(), myLines.end(), [&aLine] (const Line& theLine) {
            return !theLine.myIsError && theLine.myText == aLine.myText;
        });
        if (aKept != myLines.end()) {
            return;
        }
        myMore -= myMore > 0 ? 1 : 0;
    }
    myLines.push_back (std::move (aLine));
}

void TornavellLib_Reasons::Lead (const std::string& theText)
{
    Line aLine { true, Explain (theText) };
    std::lock_guard<std::mutex> aLock (myMutex);
    ++myNbErrors;
    if (!mySeen.insert (std::hash<std::string>() ("E" + aLine.myText)).second) {
        const auto aKept = std::find_if (myLines.begin(), myLines.end(), [&aLine] (const Line& theLine) {
            return theLine.myIsError && theLine.myText == aLine.myText;
        });
        if (aKept != myLines.end()) {
            myLines.erase (aKept);
        } else if (myMore > 0) {
            --myMore;
            myMoreErrors -= myMoreErrors > 0 ? 1 : 0;
        }
    }
    myLines.insert (myLines.begin(), std::move (aLine));
}

void TornavellLib_Reasons::ErrorsFirst()
{
    std::lock_guard<std::mutex> aLock (myMutex);
    std::stable_partition (myLines.begin(), myLines.end(), [] (const Line& theLine) { return theLine.myIsError; });
}

std::vector<TornavellLib_Reasons::Line> TornavellLib_Reasons::Lines() const
{
    std::lock_guard<std::mutex> aLock (myMutex);
    return Ordered();
}

size_t TornavellLib_Reasons::More() const
{
    std::lock_guard<std::mutex> aLock (myMutex);
    return myMore;
}

void TornavellLib_Reasons::Print (std::ostream& theStream, const std::string& theHeader) const
{
    std::lock_guard<std::mutex> aLock (myMutex);
    if (myLines.empty()) {
        return;
    }
    theStream << theHeader << std::endl;
    for (const Line& aLine : Ordered()) {
        theStream << "  " << (aLine.myIsError ? "ERROR: " : "WARNING: ") << aLine.myText << std::endl;
    }
    if (myMore > 0) {
        const char* aKind = myMoreErrors == 0 ? " more warnings" : myMoreErrors == myMore ? " more errors" : " more errors and warnings";
        // Where the rest can be read: a log asked for but not written holds
        // none of them.
        const char*       aLog   = std::getenv ("VELTO_LOG_FILE");
        const std::string aWhere = !aLog || !*aLog                ? "set VELTO_LOG_FILE for all of them"
                                 : Base_Logger::IsFileWritten() ? std::string ("all of them are in the log file ") + aLog
                                                                : std::string ("the log file ") + aLog + " of VELTO_LOG_FILE is not written";
        theStream << "  ... and " << myMore << aKind << "; " << aWhere << std::endl;
    }
}

bool TornavellLib_Reasons::SplitList (const std::string& theText, std::string& theSentence, std::string& theList)
{
    // Names are single words (record types, keywords); the list may end in
    // the count of the names it no longer spells out.
    static const QRegularExpression THE_LIST (QStringLiteral ("^[^\\s,()]+ \\(\\d+\\)(, [^\\s,()]+ \\(\\d+\\))*(, and \\d+ more)?$"));
    const size_t aColon = theText.rfind (": ");
    if (aColon == std::string::npos || aColon == 0) {
        return false;
    }
    const std::string aTail = theText.substr (aColon + 2);
    if (!THE_LIST.match (QString::fromStdString (aTail)).hasMatch()) {
        return false;
    }
    theSentence = theText.substr (0, aColon);
    theList     = aTail;
    return true;
}

QString TornavellLib_Reasons::RichText (size_t theMax, QString* theLists) const
{
    std::lock_guard<std::mutex> aLock (myMutex);
    const std::vector<Line>     aKept = Ordered();
    QStringList aLines;
    QStringList aLists;
    for (size_t i = 0; i < aKept.size() && i < theMax; ++i) {
        std::string aSentence, aList;
        if (theLists && SplitList (aKept[i].myText, aSentence, aList)) {
            aLines << QString::fromStdString (aSentence).toHtmlEscaped();
            aLists << QString::fromStdString (aList).toHtmlEscaped();
        } else {
            aLines << QString::fromStdString (aKept[i].myText).toHtmlEscaped();
        }
    }
    if (theLists) {
        *theLists = aLists.join (QStringLiteral ("<br>"));
    }
    const size_t aRest = myLines.size() > theMax ? myLines.size() - theMax + myMore : 0;
    if (aRest > 0) {
        aLines << QCoreApplication::translate ("TornavellLib_Reasons", "... and %1 more").arg (aRest);
    }
    return aLines.join (QStringLiteral ("<br>"));
}

std::string TornavellLib_Reasons::Explain (const std::string& theText)
{
    // Whole words only: "stol" is no reason in "pistol".
    const auto isWordChar = [] (char theChar) { return std::isalnum (static_cast<unsigned char> (theChar)) || theChar == '_'; };
    for (const TornavellLib_Reasons_Explanation& anExplanation : THE_EXPLANATIONS) {
        const std::string aWord (anExplanation.myText);
        for (size_t aPos = theText.find (aWord); aPos != std::string::npos; aPos = theText.find (aWord, aPos + 1)) {
            const size_t anEnd = aPos + aWord.size();
            if ((aPos == 0 || !isWordChar (theText[aPos - 1]))
                && (anEnd == theText.size() || !isWordChar (theText[anEnd]) || !isWordChar (aWord.back()))) {
                return std::string (anExplanation.mySentence) + " (" + theText + ")";
            }
        }
    }
    return theText;
}

} // namespace velto
