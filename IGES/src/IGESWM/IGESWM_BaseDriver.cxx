/*
 * Turns one entity into the fixed-column text of an IGES file: whole 72-column Parameter Data
 * lines and a pair of Directory Entry records. Paste runs the parameter text first, through the
 * derived class's DoPasteParameterData, and then the Directory Entry, which needs the finished
 * line count. A Base_Exception raised on the way, usually through Refuse, ends in PasteTypeOnly,
 * which replaces the text with a minimal record and marks the result failed. The code keeps no
 * state of its own: results go into the EntityFormatResult, and pointers to other entities come
 * from the context.
 */
#include <IGESWM_BaseDriver.hxx>

#include <IGESBase_EntityHelper.hxx>

#include <Base_Exception.hxx>
#include <Base_Logger.hxx>
#include <IGESSchema_ColorDefinition.hxx>
#include <IGESSchema_GenericData.hxx>
#include <IGESSchema_TransformationMatrix.hxx>
#include <IGESWM_FormatterContext.hxx>
#include <IGESWM_FormatterHelper.hxx>
#include <IGESWM_FreeFormatter.hxx>

namespace velto {
namespace internal {

namespace IGESWM_BaseDriverLocal {

typedef Base_String::StringType StringType;

//! A blank and theNumber in 7 columns: what ends every Parameter Data line.
static StringType PointerText (unsigned long theNumber)
{
    // One blank and 7 columns make 8, which with the 64 data columns of the formatter give the
    // 72-column line that the line count and the file writer divide by. Entity 5 gives seven
    // blanks and a 5.
    StringType aText (" ");
    IGESWM_FormatterHelper::AppendField (static_cast<int64_t> (theNumber), 7, ' ', aText);
    return aText;
}

//! The property pointers: no back pointers, then the name and the others.
static void PasteProperties (const IGESSchema_BaseEntity& theEntity, IGESWM_FreeFormatter& theFormatter,
                             const IGESWM_FormatterContext& theContext)
{
    // The name property is held apart from the list but counts with it: two listed properties and
    // a name give the values 0, 3, the name's pointer, then the two others. With no property at
    // all both groups are left out, counts included.
    const uint64_t aCount = theEntity.properties.size() + (theEntity.nameProperty ? 1 : 0);
    if (aCount == 0) {
        return;
    }
    IGESWM_FormatterHelper::FormatUnsigned (0, theFormatter);
    IGESWM_FormatterHelper::FormatUnsigned (aCount, theFormatter);
    if (theEntity.nameProperty) {
        IGESWM_FormatterHelper::FormatUnsigned (theContext.GetRankOfEntity (theEntity.nameProperty), theFormatter);
    }
    for (const boost::intrusive_ptr<IGESSchema_GenericData>& aProperty : theEntity.properties) {
        IGESWM_FormatterHelper::FormatUnsigned (theContext.GetRankOfEntity (aProperty), theFormatter);
    }
}

//! Writes theValue right-aligned in 8 columns; a value that needs more is
//! written as 0 and named in theErrors: a record is never widened.
static void Field (int64_t theValue, const char* theName, StringType& theText, std::string& theErrors)
{
    // The eight columns are kept even on failure, since every later field is found by its
    // position. A level of 123456789 has nine digits, so the field reads 0 and "level 123456789"
    // joins theErrors, separated by a comma from earlier ones. A minus sign takes a column too.
    if (!IGESWM_FormatterHelper::AppendField (theValue, 8, ' ', theText)) {
        theText.append ("       0");
        theErrors += std::string (theErrors.empty() ? "" : ", ") + theName + " " + std::to_string (theValue);
    }
}

// Must stay exactly 8 characters, because it stands for a whole Directory Entry field.
static const char THE_ZERO_FIELD[] = "       0";

} // namespace IGESWM_BaseDriverLocal

// =======================================================================
EntityFormatResult::EntityFormatResult()
: lineCount (0),
  isFailed (false)
{
}

// =======================================================================
void EntityFormatResult::Reserve()
{
    // Two records of 81 bytes are 162; the 8 columns of the Parameter Data pointer are added only
    // when the file is written, which leaves 154.
    directoryEntry.reserve (154);
    parameterData.reserve (64);
}

// =======================================================================
IGESWM_BaseDriver::~IGESWM_BaseDriver() = default;

// =======================================================================
void IGESWM_BaseDriver::Refuse (const std::string& theReason)
{
    // Paste catches this exception type, so a refusal costs the one entity its parameters and does
    // not end the formatting of the others.
    throw Base_Exception (Base_UTF16String (theReason.c_str()));
}

// =======================================================================
void IGESWM_BaseDriver::CheckUsed (size_t theCursor, size_t theSize, const char* theName)
{
    // Catches lists longer than their counts, the opposite case to Element, which stops at a list
    // that is too short. A cursor of 5 on a list of 7 is refused, as two elements would silently
    // be lost.
    if (theCursor != theSize) {
        Refuse (std::string (theName) + " holds " + std::to_string (theSize) + " elements, its counts call for "
                + std::to_string (theCursor));
    }
}

// =======================================================================
int64_t IGESWM_BaseDriver::CheckCount (int64_t theValue, int64_t theMinimum, const char* theName)
{
    // Meant for counts derived by subtraction, which can fall below zero: -1 with a minimum of 0
    // is refused as "would be -1", and 1 with a minimum of 2 adds ", below 2".
    if (theValue < theMinimum) {
        Refuse (std::string ("its count ") + theName + " would be " + std::to_string (theValue)
                + (theMinimum > 0 ? ", below " + std::to_string (theMinimum) : std::string()));
    }
    return theValue;
}

// =======================================================================
int IGESWM_BaseDriver::Paste (const IGESSchema_EntityPtr& theEntity,
                              EntityFormatResult&         theResult,
                              unsigned long               theNumber,
                              IGESWM_FormatterContext&    theContext) const
{
    // Declared ahead of the formatter because the lambda holds it by reference and is called for
    // the lines as they are completed.
    const StringType aPointer = IGESWM_BaseDriverLocal::PointerText (theNumber);
    try {
        IGESWM_FreeFormatter aFormatter (64, theResult.parameterData, [&aPointer]() { return aPointer; });
        aFormatter.SetContext (&theContext);
        // The order is that of the record: type number, own parameters, then properties.
        // FinalizeRecord has to come last and before PasteDirectoryEntry, which takes the line
        // count from the length of the text.
        IGESWM_FormatterHelper::FormatUnsigned (static_cast<uint64_t> (theEntity->EntityTypeNumber()), aFormatter);
        DoPasteParameterData (theEntity, aFormatter, theContext);
        IGESWM_BaseDriverLocal::PasteProperties (*theEntity, aFormatter, theContext);
        aFormatter.FinalizeRecord();
    } catch (const Base_Exception& theError) {
        // The formatter is already destroyed here, so PasteTypeOnly is free to clear the partly
        // written text and start again on the same string.
        VELTO_LOG_ERROR ("Entity #" << static_cast<unsigned long> (theNumber) << " (type " << theEntity->EntityTypeNumber()
                         << ", form " << theEntity->formNumber << ") cannot be written: " << theError.What());
        return PasteTypeOnly (theEntity, theResult, theNumber, theContext);
    }
    PasteDirectoryEntry (theEntity, theResult, theNumber, theContext);
    return static_cast<int> (theResult.lineCount);
}

// =======================================================================
int IGESWM_BaseDriver::PasteTypeOnly (const IGESSchema_EntityPtr& theEntity,
                                      EntityFormatResult&         theResult,
                                      unsigned long               theNumber,
                                      IGESWM_FormatterContext&    theContext)
{
    const StringType aPointer = IGESWM_BaseDriverLocal::PointerText (theNumber);
    // Paste may come here with half a record in the text; without the clear the type number would
    // be appended to it.
    theResult.parameterData.clear();
    // Makes the whole write report failure, also for an entity that merely has no driver.
    theResult.isFailed = true;
    IGESWM_FreeFormatter aFormatter (64, theResult.parameterData, [&aPointer]() { return aPointer; });
    IGESWM_FormatterHelper::FormatUnsigned (static_cast<uint64_t> (theEntity->EntityTypeNumber()), aFormatter);
    aFormatter.FinalizeRecord();
    PasteDirectoryEntry (theEntity, theResult, theNumber, theContext);
    return static_cast<int> (theResult.lineCount);
}

// =======================================================================
void IGESWM_BaseDriver::SplitLabel (const StringType& theLabel, StringType& theField, uint64_t& theSubscript)
{
    // Set first, so that each way out without a split leaves a subscript of 0.
    theSubscript = 0;
    if (theLabel.size() <= 8) {
        theField = theLabel;
        return;
    }
    // Walks back to the first of the trailing digits. A label without any leaves aDigits at the
    // size, above 8, and the loop below is not entered.
    size_t aDigits = theLabel.size();
    while (aDigits > 0 && theLabel[aDigits - 1] >= '0' && theLabel[aDigits - 1] <= '9') {
        --aDigits;
    }
    // Tries the longest field first and shortens it only within the trailing digits. "SURFACE1024"
    // cannot be cut at 8, as the rest "024" would lose its zero when read as a number; cut at 7 it
    // gives "SURFACE" and 1024. The lower bound of 1 keeps a character in the field and stops the
    // unsigned index before it wraps. At most 8 digits pass, so the subscript fits its own field.
    for (size_t aCut = 8; aCut >= 1 && aCut >= aDigits; --aCut) {
        if (theLabel.size() - aCut <= 8 && theLabel[aCut] != '0') {
            theField = theLabel.substr (0, aCut);
            for (size_t i = aCut; i < theLabel.size(); ++i) {
                theSubscript = theSubscript * 10 + static_cast<uint64_t> (theLabel[i] - '0');
            }
            return;
        }
    }
    // No cut can be read back in full: "PART00000" has only zeros to cut at and becomes "PART0000"
    // with subscript 0.
    theField = theLabel.substr (0, 8);
}

// =======================================================================
void IGESWM_BaseDriver::PasteDirectoryEntry (const IGESSchema_EntityPtr& theEntity,
                                             EntityFormatResult&         theResult,
                                             unsigned long               theNumber,
                                             IGESWM_FormatterContext&    theContext)
{
    using IGESWM_BaseDriverLocal::Field;
    using IGESWM_BaseDriverLocal::THE_ZERO_FIELD;
    const IGESSchema_BaseEntity& anEntity = *theEntity;
    std::string anErrors;
    // Valid only once the parameter record is finalized; every line, the last included, is then 72
    // columns long.
    theResult.lineCount = static_cast<int64_t> (theResult.parameterData.size() / 72);
    StringType& aText = theResult.directoryEntry;
    aText.clear();

    // First record. The pointer to the Parameter Data is left out after the type, as it depends on
    // the line counts of all the entities before; the file writer inserts it after these first 8
    // columns. The fields must therefore keep their order and width.
    Field (anEntity.EntityTypeNumber(), "type", aText, anErrors);
    aText.append (THE_ZERO_FIELD);
    aText.append (THE_ZERO_FIELD);
    Field (anEntity.level, "level", aText, anErrors);
    aText.append (THE_ZERO_FIELD);
    Field (static_cast<int64_t> (theContext.GetRankOfEntity (anEntity.transformation)), "matrix pointer", aText, anErrors);
    aText.append (THE_ZERO_FIELD);
    // Padded with zeros, not blanks, because the status is a row of two-digit codes and not one
    // number.
    IGESWM_FormatterHelper::AppendField (anEntity.status.ToUInt(), 8, '0', aText);
    aText.append (IGESWM_FormatterHelper::FormatSequenceSection ('D', theNumber, 0));

    Field (anEntity.EntityTypeNumber(), "type", aText, anErrors);
    aText.append (THE_ZERO_FIELD);
    // The sign tells the two meanings of the colour field apart: negative for a pointer to a
    // colour definition, positive for a colour number. A definition at entry 7 is written as -7.
    if (const IGESSchema_ColorDefinition* aColor = anEntity.ColorDefinition()) {
        Field (-static_cast<int64_t> (theContext.GetRankOfEntity (aColor)),
               "colour pointer", aText, anErrors);
    } else {
        // The cap keeps a huge unsigned number from turning negative in the cast and passing for a
        // pointer; it then fails the width test in Field and is reported.
        Field (static_cast<int64_t> (std::min<unsigned long> (anEntity.ColorNumber(), 0x7fffffffffffffffUL)), "colour", aText, anErrors);
    }
    Field (theResult.lineCount, "line count", aText, anErrors);
    Field (anEntity.formNumber, "form", aText, anErrors);
    aText.append (16, ' ');
    // A copy, since the entity is const. A line end inside the label would break the record in
    // two, so it is replaced before the label is split.
    StringType aLabel = anEntity.label;
    bool hasLineEnd = false;
    for (char& aChar : aLabel) {
        if (aChar == '\n' || aChar == '\r') {
            aChar = ' ';
            hasLineEnd = true;
        }
    }
    // IsFirst keeps this to one warning per context, however many labels are affected.
    if (hasLineEnd && theContext.IsFirst (IGESWM_FormatterContext::Warning_LineEnd)) {
        VELTO_LOG_WARNING ("A text holding line ends is written with blanks in their places (this and any other)");
    }
    StringType aField;
    uint64_t aSubscript = 0;
    SplitLabel (aLabel, aField, aSubscript);
    // SplitLabel returns at most 8 characters; a longer field would make this unsigned difference
    // wrap.
    aText.append (8 - aField.size(), ' ');
    aText.append (aField);
    Field (static_cast<int64_t> (aSubscript), "subscript", aText, anErrors);
    // The second record of the pair takes the next number: entity 5 owns records 5 and 6.
    aText.append (IGESWM_FormatterHelper::FormatSequenceSection ('D', theNumber + 1, 0));

    // The records are well formed but hold zeros in place of real values, so the entity counts as
    // failed.
    if (!anErrors.empty()) {
        VELTO_LOG_ERROR (IGESBase_EntityHelper::MessageName (theNumber, anEntity.EntityTypeNumber())
                         << " has Directory Entry values too wide for their 8 columns: " << anErrors);
        theResult.isFailed = true;
    }
}

} // namespace internal
} // namespace velto
