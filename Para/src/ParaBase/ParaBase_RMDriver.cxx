/*
 * Reads one record from the stream into a node by running a list of field readers in order. A
 * driver is filled first, by adding readers and descriptions or by copying them from another
 * driver, and Paste then walks the readers. Descriptions and readers are two separate lists
 * matched only by index, so they have to be filled in the same order for names and indices to fit.
 * A substitute reader consumes the values of a described field without storing them, which keeps
 * the stream in place for the next field.
 */
#include <ParaBase_RMDriver.hxx>

#include <ParaBase_DataParser.hxx>

#include <istream>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ParaBase_RMDriver, Standard_Transient)

namespace {

//! One value of the letter, read into a temporary and dropped.
bool ParaBase_RMDriver_ReadOne (std::istream& theStream, const ParaBase::DataParser& theParser, char theLetter)
{
    // The type of the temporary selects the Parse overload, and with it how much input is
    // consumed. Letters that share a case, such as 'd' and 't', are read alike.
    switch (theLetter) {
        case 'b': {
            ParaBase::Box aBox;
            return theParser.Parse (theStream, aBox);
        }
        case 'c': {
            char aChar = 0;
            return theParser.Parse (theStream, aChar);
        }
        case 'd':
        case 't': {
            int anInt = 0;
            return theParser.Parse (theStream, anInt);
        }
        case 'f': {
            double aReal = 0.;
            return theParser.Parse (theStream, aReal);
        }
        case 'h':
        case 'v': {
            ParaBase::Vector aVector;
            return theParser.Parse (theStream, aVector);
        }
        case 'i': {
            ParaBase::Interval anInterval;
            return theParser.Parse (theStream, anInterval);
        }
        case 'l': {
            bool aFlag = false;
            return theParser.Parse (theStream, aFlag);
        }
        case 'n':
        case 'w': {
            short aShort = 0;
            return theParser.Parse (theStream, aShort);
        }
        case 'p': {
            ParaBase_EntityRef aRef;
            return theParser.Parse (theStream, aRef);
        }
        case 'u': {
            unsigned char aByte = 0;
            return theParser.Parse (theStream, aByte);
        }
        // An unknown letter consumes nothing and still counts as success.
        default: return true;
    }
}

//! Reads theCount values of the letter; stops at the first that fails.
bool ParaBase_RMDriver_ReadMany (std::istream& theStream, const ParaBase::DataParser& theParser, char theLetter, int theCount)
{
    for (int i = 0; i < theCount; ++i) {
        if (!ParaBase_RMDriver_ReadOne (theStream, theParser, theLetter)) {
            return false;
        }
    }
    return true;
}

bool ParaBase_RMDriver_ReadDummy (std::istream& theStream, const ParaBase::DataParser& theParser, ParaBase_Entity&,
                                  int theCount, const ParaBase_FieldReader& theField)
{
    // The described count selects the layout: negative reads nothing, 0 is a single value, 1 is an
    // array whose length comes from the record, and anything larger is a fixed length. With a
    // record count of 5, a field 'd' of count 1 reads five integers, while count 3 reads three.
    if (theField.Count < 0) {
        return true;
    }
    if (theField.Count == 0) {
        return ParaBase_RMDriver_ReadOne (theStream, theParser, theField.Letter);
    }
    if (theField.Count == 1) {
        if (theCount <= 0) {
            // Nothing to read. A negative count names no text: nothing is read
            // and the text counts as not read.
            return theCount == 0 || theField.Letter != 'c';
        }
        // Asked before the string is allocated or the loop starts, because the count comes from
        // the input. Text is checked under 's' since it is read below as one string, not as single
        // characters.
        if (!theParser.CanHold (theStream, theCount, theField.Letter == 'c' ? 's' : theField.Letter)) {
            ParaBase::DataParser::Fail (theStream);
            return false;
        }
        if (theField.Letter == 'c') {
            std::string aText (static_cast<size_t> (theCount), '\0');
            return theParser.Parse (theStream, aText);
        }
        return ParaBase_RMDriver_ReadMany (theStream, theParser, theField.Letter, theCount);
    }
    // A fixed count from a file's own description is as unchecked as a
    // variable one.
    if (!theParser.CanHold (theStream, theField.Count, theField.Letter)) {
        // Paste ignores the returned flag, so the failure has to be recorded on the stream as
        // well.
        ParaBase::DataParser::Fail (theStream);
        return false;
    }
    // Here 'c' is read character by character, unlike the variable-length text above.
    return ParaBase_RMDriver_ReadMany (theStream, theParser, theField.Letter, theField.Count);
}

} // namespace

ParaBase_RMDriver::ParaBase_RMDriver() : myIsVariableLength (false) {}

ParaBase_RMDriver::~ParaBase_RMDriver() {}

void ParaBase_RMDriver::AddField (const ParaBase_SchemaField& theField)
{
    if (!myFields) {
        myFields.reset (new FieldList());
    }
    myFields->push_back (theField);
}

void ParaBase_RMDriver::AddFieldWithDummyDriver (const ParaBase_SchemaField& theField)
{
    AddField (theField);
    ParaBase_FieldReader aReader;
    aReader.Read   = &ParaBase_RMDriver_ReadDummy;
    aReader.Letter = theField.Type();
    aReader.Count  = theField.Count();
    myReaders.push_back (aReader);
}

// Each list is checked on its own: an index past the end of one skips only that part, and a source
// without descriptions still passes on its reader.
void ParaBase_RMDriver::CopyField (const ParaBase_RMDriver& theSource, size_t theIndex)
{
    if (theSource.myFields && theIndex < theSource.myFields->size()) {
        AddField ((*theSource.myFields)[theIndex]);
    }
    if (theIndex < theSource.myReaders.size()) {
        myReaders.push_back (theSource.myReaders[theIndex]);
    }
}

int ParaBase_RMDriver::FindField (const ParaBase_SchemaField::NameType& theName) const
{
    if (!myFields) {
        return -1;
    }
    // With duplicate names the first one wins.
    for (size_t i = 0; i < myFields->size(); ++i) {
        if ((*myFields)[i].Name() == theName) {
            return static_cast<int> (i);
        }
    }
    return -1;
}

void ParaBase_RMDriver::Paste (std::istream& theStream, const ParaBase::DataParser& theParser,
                               ParaBase_Entity& theNode) const
{
    int aCount = 0;
    // Only a variable-length record has a count, and it comes before the tag. If it can't be read,
    // 0 is used, so array fields don't run on a bad length.
    if (myIsVariableLength && !theParser.Parse (theStream, aCount)) {
        aCount = 0;
    }
    theParser.ParsePositiveInt (theStream, theNode.ChangeTag());
    for (size_t i = 0; i < myReaders.size(); ++i) {
        const ParaBase_FieldReader& aReader = myReaders[i];
        // The reader passes itself along, so one shared function can serve many fields through
        // their own letter and count.
        aReader.Read (theStream, theParser, theNode, aCount, aReader);
        if (theParser.HasNonFinite()) {
            // The parser tells the record by the field that held it.
            theParser.NameNonFinite (myFields && i < myFields->size() ? std::string (myFields->at (i).Name().c_str())
                                                                      : "number " + std::to_string (i + 1));
        }
    }
}

} // namespace internal
} // namespace velto
