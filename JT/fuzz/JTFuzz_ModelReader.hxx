#ifndef _JTFuzz_ModelReader_HeaderFile
#define _JTFuzz_ModelReader_HeaderFile

// What the JT fuzz targets do with a file they read: transfer it with the
// geometry converted at once and PMI on, then touch every name, property,
// PMI item, triangle and body, so that every lazy provider runs.

#include <JT_Reader.hxx>

#include <Base_Logger.hxx>
#include <Base_UTF16String.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_PMITable.hxx>
#include <ModelData_PMITableImpl.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <ModelData_PolyVertexSet.hxx>
#include <ModelData_PropertyTable.hxx>
#include <ModelData_Representation.hxx>

#include <string>

namespace JTFuzz {

//! Reads what the model holds, so that every lazy provider runs.
class ModelReader : public velto::ModelData_Model::ElementVisitor
{
public:
    double Sum = 0.;

    void Element (const velto::ModelData_SceneGraphElement& theElement)
    {
        Sum += static_cast<double> (theElement.Name().Length());
        const velto::ModelData_PropertyTable aTable = theElement.Properties();
        if (!aTable.IsNull()) {
            Sum += static_cast<double> (aTable.Size());
        }
        velto::ModelData_PMITable aPMI = theElement.PMI();
        if (!aPMI.IsNull()) {
            static_cast<velto::internal::ModelData_PMITableImpl*> (aPMI.Impl())->FlushProviders();
            Sum += static_cast<double> (aPMI.NumberOfPMIData() + aPMI.NumberOfSavedViews());
        }
    }
    void operator() (const velto::ModelData_Part& thePart) override
    {
        Element (thePart);
        for (velto::ModelData_Part::RepresentationIterator anIt (thePart); anIt.HasNext();) {
            const velto::ModelData_Representation& aRep = anIt.Next();
            if (aRep.TypeId() == velto::ModelData_PolyRepresentation::GetTypeId()) {
                const velto::ModelData_PolyShapeList& aList = static_cast<const velto::ModelData_PolyRepresentation&> (aRep).Get();
                for (size_t i = 0; !aList.IsNull() && i < aList.Size(); ++i) {
                    const velto::ModelData_PolyVertexSet& aSet = aList.Element (i);
                    if (!aSet.IsNull() && aSet.TypeId() == velto::ModelData_IndexedTriangleSet::GetTypeId()) {
                        const velto::ModelData_IndexedTriangleSet& aTriangles = static_cast<const velto::ModelData_IndexedTriangleSet&> (aSet);
                        for (int f = 0; f < aTriangles.NumberOfFaces(); ++f) {
                            Sum += aTriangles.Coordinate (f, 0).X() + aTriangles.Coordinate (f, 2).Z();
                        }
                    }
                }
            } else {
                const velto::ModelData_BodyList& aBodies = static_cast<const velto::ModelData_BRepRepresentation&> (aRep).Get();
                Sum += aBodies.IsNull() ? 0. : static_cast<double> (aBodies.Size());
            }
        }
    }
    bool VisitEnter (const velto::ModelData_Assembly& theAssembly) override
    {
        Element (theAssembly);
        return true;
    }
    void VisitLeave (const velto::ModelData_Assembly&) override {}
    bool VisitEnter (const velto::ModelData_Instance& theInstance) override
    {
        Element (theInstance);
        return true;
    }
    void VisitLeave (const velto::ModelData_Instance&) override {}
};

//! Reads and transfers thePath and touches all of the model; theLayerMode
//! other than 0 sets the reader's layer conversion.
inline void ReadWhole (const std::string& thePath, int theLayerMode = 0)
{
    velto::JT_Reader aReader;
    aReader.Parameters().DelayedConversion() = false;
    aReader.Parameters().ReadPMI()           = true;
    if (theLayerMode != 0) {
        aReader.Parameters().LayerConversionMode() = theLayerMode;
    }
    velto::ModelData_Model aModel;
    if (aReader.ReadFile (velto::Base_UTF16String (thePath.c_str())) && aReader.Transfer (aModel)) {
        ModelReader aVisitor;
        aModel.Accept (aVisitor);
        volatile double aSum = aVisitor.Sum;
        (void) aSum;
    }
}

//! Silences the log once per process: the fuzzer's own output is the report.
inline void Quiet()
{
    static const bool THE_QUIET = [] {
        velto::Base_Logger::GlobalInstance().SetLevel (velto::Base_Logger::FATAL);
        return true;
    }();
    (void) THE_QUIET;
}

} // namespace JTFuzz

#endif
