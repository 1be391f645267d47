// Fuzz target of the JT reader, end to end: the input is written into a
// fresh folder (with a second copy, so that names of external files can
// resolve), read, transferred with the geometry converted at once, PMI on
// and the two layer conversions by turns, and then every name, property,
// PMI item and triangle of the model is read.
//
//   JT/fuzz/jt_seeds.py --raw <corpus folder>
//   build/fuzz/fuzz/fuzz_JTReader -dict=JT/fuzz/JTParse.dict -rss_limit_mb=2048 \
//       -timeout=10 -max_total_time=600 -fork=2 <corpus folder>

#include <JT_Reader.hxx>

#include <Base_Logger.hxx>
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

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

//! Reads what the model holds, so that every lazy provider runs.
class JTFuzz_Reader : public velto::ModelData_Model::ElementVisitor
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

std::string JTFuzz_Folder()
{
    static std::string THE_FOLDER;
    if (THE_FOLDER.empty()) {
        char aTemplate[] = "/tmp/fuzz_JTReader_XXXXXX";
        const char* aFolder = mkdtemp (aTemplate);
        THE_FOLDER = aFolder ? aFolder : "/tmp";
    }
    return THE_FOLDER;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* theData, size_t theSize)
{
    static bool isQuiet = [] {
        velto::Base_Logger::GlobalInstance().SetLevel (velto::Base_Logger::FATAL);
        return true;
    }();
    (void) isQuiet;
    static unsigned aRun = 0;
    ++aRun;
    const std::string aFolder = JTFuzz_Folder();
    const std::string aPath   = aFolder + "/a.jt";
    for (const char* aName : {"/a.jt", "/b.jt"}) {
        std::ofstream aFile (aFolder + aName, std::ios::binary | std::ios::trunc);
        aFile.write (reinterpret_cast<const char*> (theData), static_cast<std::streamsize> (theSize));
    }
    velto::JT_Reader aReader;
    aReader.Parameters().DelayedConversion()   = false;
    aReader.Parameters().ReadPMI()             = true;
    aReader.Parameters().LayerConversionMode() = (aRun % 2) + 1;
    velto::ModelData_Model aModel;
    if (aReader.ReadFile (velto::Base_UTF16String (aPath.c_str())) && aReader.Transfer (aModel)) {
        JTFuzz_Reader aVisitor;
        aModel.Accept (aVisitor);
        volatile double aSum = aVisitor.Sum;
        (void) aSum;
    }
    return 0;
}
