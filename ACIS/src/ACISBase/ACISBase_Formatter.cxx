#include <ACISBase_Formatter.hxx>

#include <ACISBase_TextDataFormatter.hxx>
#include <Base_ProgressScope.hxx>

#include <gp_Mat.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

#include <cmath>
#include <random>

namespace velto {
namespace internal {

ACISBase_Formatter::ACISBase_Formatter() : myWriteNumbers (true) {}

ACISBase_Formatter::~ACISBase_Formatter() {}

bool ACISBase_Formatter::Format (const std::shared_ptr<ACISBase_Model>& theModel, std::ostream& theStream,
                                 const Base_ProgressStatus& theProgress)
{
    if (!theModel || myDrivers.IsNull() || theModel->Header().IsNull()) {
        return false;
    }
    myModel  = theModel;
    myWriter = std::make_shared<ACISBase_TextDataFormatter>();
    if (!theStream.good() || !WriteHeader (theStream)) {
        return false;
    }
    if (!WriteRecords (theStream, theProgress)) {
        return false;
    }
    return myWriter->WriteEOF (theStream);
}

bool ACISBase_Formatter::WriteHeader (std::ostream& theStream)
{
    const ACISBase_FileHeader& aHeader  = *myModel->Header();
    const int                  aVersion = aHeader.Version();
    ACISBase_DataFormatter&    aWriter  = *myWriter;
    bool isOk = aWriter.FormatInteger (theStream, aVersion) && aWriter.FormatInteger (theStream, aHeader.numberOfRecords)
             && aWriter.FormatInteger (theStream, aHeader.numberOfTopLevelEntities)
             && aWriter.FormatInteger (theStream, aHeader.history ? 1 : 0) && aWriter.WriteEOL (theStream, 0);
    if (isOk && aVersion > 199) {
        const bool withAt = aVersion >= 700;
        isOk              = aWriter.FormatString (theStream, aHeader.product, withAt)
              && aWriter.FormatString (theStream, aHeader.acisVersion, withAt)
              && aWriter.FormatString (theStream, aHeader.date, withAt) && aWriter.WriteEOL (theStream, 0)
              && aWriter.FormatReal (theStream, std::fabs (aHeader.unitScale))
              && aWriter.FormatReal (theStream, std::fabs (aHeader.absoluteTolerance))
              && aWriter.FormatReal (theStream, std::fabs (aHeader.normalTolerance)) && aWriter.WriteEOL (theStream, 0);
    }
    if (isOk && aVersion > 2499) {
        static const char THE_ALPHABET[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_";
        std::mt19937      aRandom (static_cast<unsigned int> (std::random_device()()));
        std::string       anId;
        for (int i = 0; i < 52; ++i) {
            anId.push_back (THE_ALPHABET[aRandom() % 37]);
        }
        isOk = aWriter.FormatLogical (theStream, true, "F", "T") && aWriter.FormatString (theStream, anId, true)
            && aWriter.WriteEOL (theStream, 0);
    }
    return isOk && theStream.good();
}

bool ACISBase_Formatter::WriteRecords (std::ostream& theStream, const Base_ProgressStatus& theProgress)
{
    Base_ProgressScope aScope (theProgress, -1.f);
    aScope.SetRange (0.f, static_cast<float> (myModel->EntityIndexMap().Extent() - 1));
    int aCount = 0;
    for (ACISBase_Model::EntityTable::Iterator anIt (myModel->Entities()); anIt.More(); anIt.Next()) {
        const opencascade::handle<ACISBase_Entity>& anEntity = anIt.Value();
        if (anEntity.IsNull()) {
            continue;
        }
        if (++aCount % 10000 == 0) {
            Base_ProgressScope aStep (aScope, 10000.f);
            // Asked to stop (Ctrl+C): the records left are not written.
            if (theProgress.WasCanceled()) {
                return false;
            }
        }
        if (!WriteRecord (theStream, anEntity)) {
            return false;
        }
    }
    return true;
}

bool ACISBase_Formatter::WriteRecord (std::ostream& theStream, const opencascade::handle<ACISBase_Entity>& theEntity)
{
    const int aNumber = myWriteNumbers ? myModel->EntityIndexMap().Find (theEntity) : -1;
    myWriter->FormatEntityHeader (theStream, aNumber, *theEntity);
    opencascade::handle<ACISBase_WMDriver> aDriver;
    if (!myDrivers->FindDriver (theEntity->DynamicType(), aDriver, true)) {
        return false;
    }
    aDriver->Paste (theEntity, theStream, *this);
    return myWriter->FormatEntityEnd (theStream);
}

bool ACISBase_Formatter::Format (const opencascade::handle<ACISBase_ACISObject>& theObject, std::ostream& theStream,
                                 bool theWithTypeName)
{
    if (theObject.IsNull()) {
        return false;
    }
    if (theWithTypeName) {
        myWriter->FormatIdent (theStream, theObject->SaveType());
    }
    opencascade::handle<ACISBase_WMDriver> aDriver;
    if (myDrivers.IsNull() || !myDrivers->FindDriver (theObject->DynamicType(), aDriver, true)) {
        return false;
    }
    aDriver->Paste (theObject, theStream, *this);
    return true;
}

bool ACISBase_Formatter::FormatSubType (std::ostream& theStream,
                                        const opencascade::handle<ACISBase_SubTypeObject>& theObject)
{
    if (theObject.IsNull() || !myWriter->FormatSubTypeStart (theStream)) {
        return false;
    }
    const int  aNumber = static_cast<int> (mySubTypeNumbers.size());
    const auto anEntry = mySubTypeNumbers.emplace (theObject, aNumber);
    if (anEntry.second) {
        myWriter->FormatIdent (theStream, theObject->SaveType());
        if (TargetVersion() >= 2500) {
            myWriter->FormatLong (theStream, aNumber);
        }
        if (!Format (theObject, theStream, false)) {
            return false;
        }
    } else {
        myWriter->FormatIdent (theStream, "ref");
        myWriter->FormatLong (theStream, anEntry.first->second);
    }
    return myWriter->FormatSubTypeEnd (theStream);
}

bool ACISBase_Formatter::FormatPointer (std::ostream& theStream, const opencascade::handle<ACISBase_Entity>& theEntity)
{
    // An entity outside the model raises Standard_NoSuchObject here.
    return myWriter->FormatPointer (theStream, myModel->EntityIndexMap().Find (theEntity));
}

bool ACISBase_Formatter::FormatString (std::ostream& theStream, const std::string& theValue)
{
    return myWriter->FormatString (theStream, theValue, TargetVersion() >= 700);
}

bool ACISBase_Formatter::FormatIdent (std::ostream& theStream, const std::string& theValue)
{
    return myWriter->FormatIdent (theStream, theValue);
}

bool ACISBase_Formatter::FormatInteger (std::ostream& theStream, int theValue)
{
    return myWriter->FormatInteger (theStream, theValue);
}

bool ACISBase_Formatter::FormatReal (std::ostream& theStream, double theValue)
{
    return myWriter->FormatReal (theStream, theValue);
}

bool ACISBase_Formatter::FormatLogical (std::ostream& theStream, bool theValue, const char* theFalse,
                                        const char* theTrue)
{
    return myWriter->FormatLogical (theStream, theValue, theFalse, theTrue);
}

bool ACISBase_Formatter::FormatInterval (std::ostream& theStream, double theLow, double theHigh)
{
    return myWriter->FormatInterval (theStream, theLow, theHigh);
}

bool ACISBase_Formatter::FormatInterval (std::ostream& theStream, double theLow1, double theHigh1, double theLow2,
                                         double theHigh2)
{
    return myWriter->FormatInterval (theStream, theLow1, theHigh1)
        && myWriter->FormatInterval (theStream, theLow2, theHigh2);
}

bool ACISBase_Formatter::FormatPosition (std::ostream& theStream, const gp_Pnt& theValue)
{
    return myWriter->FormatPosition (theStream, theValue);
}

bool ACISBase_Formatter::FormatVector (std::ostream& theStream, const gp_Vec& theValue)
{
    return myWriter->FormatVector (theStream, theValue);
}

bool ACISBase_Formatter::FormatMatrix (std::ostream& theStream, const gp_Mat& theValue)
{
    return myWriter->FormatMatrix (theStream, theValue);
}

bool ACISBase_Formatter::WriteEOL (std::ostream& theStream, int theIndent)
{
    return myWriter->WriteEOL (theStream, theIndent);
}

} // namespace internal
} // namespace velto
