/*
 * Reads the pieces that several record drivers share: a version-dependent extra integer, and laws
 * with their data. A law is read as text first, and that text decides whether a count and data
 * follow. Each datum goes back through the parser by its kind's name, so the stream must stand
 * exactly at the next field on every call.
 */
#include <ACISBase_ACISObjectMDriver.hxx>

#include <ACISBase_DataParser.hxx>
#include <ACISBase_Parser.hxx>
#include <ACISLaw_LawData.hxx>
#include <ACISLaw_NullLaw.hxx>

#include <TColStd_HArray1OfTransient.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ACISBase_ACISObjectMDriver, Standard_Transient)

void ACISBase_ACISObjectMDriver::ParseASMVersion (const std::string& theTypeName, std::istream& theStream,
                                                  ACISBase_Parser& theParser, bool theEarly)
{
    const int anOriginal = theParser.OriginalVersion();
    // With theEarly set, version 21200 and a name such as "a_b" read the integer; without it the
    // limit is 21500 and the stream is not touched.
    if (anOriginal < (theEarly ? 20000 : 21500) || theTypeName.find ('_') == std::string::npos) {
        return;
    }
    int aDropped = 0;
    theParser.DataParser()->ParseLong (theStream, aDropped);
}

void ACISBase_ACISObjectMDriver::PasteLaw (std::istream& theStream, opencascade::handle<ACISBase_ACISObject>& theLaw,
                                           ACISBase_Parser& theParser)
{
    std::string aText;
    theParser.ParseString (theStream, aText);
    if (aText == ACISLaw_NullLaw::GetSaveType()) {
        theLaw = new ACISLaw_NullLaw();
        return;
    }
    const opencascade::handle<ACISLaw_Law> aLaw = new ACISLaw_Law();
    // The result is set before the count is read, so a bad or zero count still yields a law, one
    // whose data is not assigned here.
    theLaw                                      = aLaw;
    int aCount                                  = 0;
    theParser.ParseLong (theStream, aCount);
    if (aCount < 1 || !theParser.AcceptCount (aCount, 1, theStream, "law data")) {
        return;
    }
    const opencascade::handle<TColStd_HArray1OfTransient> aData = new TColStd_HArray1OfTransient (1, aCount);
    // If the record ends early, the remaining slots keep their null handles while the array keeps
    // its full length.
    for (int i = 1; i <= aCount && !theParser.IsRecordEnded(); ++i) {
        opencascade::handle<ACISLaw_LawData> aDatum;
        PasteLawData (theStream, aDatum, theParser);
        aData->SetValue (i, aDatum);
    }
    aLaw->data = aData;
}

void ACISBase_ACISObjectMDriver::PasteLawData (std::istream& theStream, opencascade::handle<ACISLaw_LawData>& theData,
                                               ACISBase_Parser& theParser)
{
    std::string aName;
    theParser.ParseString (theStream, aName);
    opencascade::handle<ACISBase_ACISObject> anObject;
    theParser.Paste (aName, theStream, anObject);
    theData = opencascade::handle<ACISLaw_LawData>::DownCast (anObject);
}

} // namespace internal
} // namespace velto
