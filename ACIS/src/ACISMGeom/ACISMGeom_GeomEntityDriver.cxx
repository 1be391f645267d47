/*
 * Reads the fields of a geometric record that follow the entity's own into the
 * ACISGeom_GeomEntity. The base driver reads first, then come the integer of version 1100 and,
 * from version 700, the pattern pointer. The counts, flags and lists behind that pointer depend on
 * one another, so each value read decides what is read next. Fields are told apart by position
 * alone, which is why even a dropped value has to be taken from the stream.
 */
#include <ACISMGeom_GeomEntityDriver.hxx>

#include <ACISBase_Attrib.hxx>
#include <ACISBase_DataParser.hxx>
#include <ACISBase_Parser.hxx>
#include <ACISGeom_GeomEntity.hxx>
#include <Base_Logger.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ACISMGeom_GeomEntityDriver, ACISBase_EntityMDriver)

bool ACISMGeom_GeomEntityDriver::Paste (const std::string& theTypeName, std::istream& theStream,
                                        const opencascade::handle<ACISBase_ACISObject>& theObject,
                                        ACISBase_Parser& theParser) const
{
    ACISGeom_GeomEntity* anEntity = dynamic_cast<ACISGeom_GeomEntity*> (theObject.get());
    // Tested before anything is read: a null object or one of another type leaves the stream where
    // it was.
    if (!anEntity) {
        return false;
    }
    ACISBase_EntityMDriver::Paste (theTypeName, theStream, theObject, theParser);
    ACISBase_DataParser& aCodec   = *theParser.DataParser();
    const int            aVersion = theParser.FileVersion();
    if (aVersion >= 1100) {
        aCodec.ParseLong (theStream, anEntity->integer1100);
    }
    // Version 1100 passes both tests; one from 700 to 1099 has the pattern data without the
    // integer.
    if (aVersion < 700) {
        return true;
    }
    int aReference = 0;
    if (aCodec.ParsePointer (theStream, aReference)) {
        anEntity->pattern.SetKey (aReference);
    }
    // Without a pattern no counts follow the pointer.
    if (anEntity->pattern.IsEmpty()) {
        return true;
    }
    int aNbAttributes = 0;
    int aNbIntegers   = 0;
    aCodec.ParseLong (theStream, aNbAttributes);
    aCodec.ParseLong (theStream, aNbIntegers);
    // Both counts are consumed before this test; without attributes neither flags nor lists are
    // read, whatever the integer count.
    if (aNbAttributes < 1) {
        return true;
    }
    bool aFlag = false;
    aCodec.ParseLogical (theStream, aFlag);
    anEntity->SetPatternFlag1 (aFlag);
    if (aNbIntegers >= 1) {
        aFlag = false;
        aCodec.ParseLogical (theStream, aFlag);
        anEntity->SetPatternFlag2 (aFlag);
    }
    // With the first flag set the attribute count is the list's size. Otherwise the record gives
    // the size itself and an integer that is dropped: a count of 4, the flag unset, then 2 and 0
    // make a list of 2.
    int aListSize = aNbAttributes;
    if (!anEntity->PatternFlag1()) {
        int aDropped = 0;
        aCodec.ParseLong (theStream, aListSize);
        aCodec.ParseLong (theStream, aDropped);
    }
    // The lists are made from counts the file gives: no larger than the
    // pointers and integers the rest of the input can hold.
    if (aListSize > 0 && !theParser.CanHold (aListSize, 2, theStream)) {
        VELTO_LOG_WARNING ("An ACIS " << theTypeName << " record announces " << aListSize
                                      << " pattern attributes, more than the input holds; none is read");
        aListSize = 0;
    }
    if (aNbIntegers > 0 && !theParser.CanHold (aNbIntegers, 2, theStream)) {
        VELTO_LOG_WARNING ("An ACIS " << theTypeName << " record announces " << aNbIntegers
                                      << " pattern integers, more than the input holds; none is read");
        // Also skips the integer list below, so the entity's integers are left as they were.
        aNbIntegers = 0;
    }
    anEntity->SetNbPatternAttributes (aListSize);
    for (int i = 0; i < anEntity->NbPatternAttributes(); ++i) {
        int aLink = 0;
        // A pointer that cannot be parsed leaves its place without a key; the later ones keep
        // their index.
        if (aCodec.ParsePointer (theStream, aLink)) {
            anEntity->PatternAttribute (i).SetKey (aLink);
        }
    }
    if (aNbIntegers >= 1) {
        anEntity->SetNbPatternIntegers (aNbIntegers);
        for (int i = 0; i < aNbIntegers; ++i) {
            aCodec.ParseLong (theStream, anEntity->PatternInteger (i));
        }
    }
    return true;
}

} // namespace internal
} // namespace velto
