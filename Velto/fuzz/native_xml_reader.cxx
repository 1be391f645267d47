// Fuzz target: native XML files through ModelData_Model::Open, current and
// legacy layouts, with every representation and PMI table decoded after.
#include <ModelData_Appearance.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BaseObjectImpl.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Layer.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PMIData.hxx>
#include <ModelData_PMITable.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <ModelData_PropertyTable.hxx>
#include <ModelData_WriterParameters.hxx>
#include <ModelData_WriterParametersImpl.hxx>

#include <BRepPrimAPI_MakeCylinder.hxx>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <unistd.h>

namespace {

using namespace velto;

// Saves each input as an XML file, opens it as a model and visits what can be reached from its
// roots, decoding B-rep bodies, polygonal shapes and PMI graphics. One set of visited
// implementations is shared by the whole walk, so common parts are decoded once and cycles end.
// The seed writer supplies a file in the current layout, made by saving a model, and a legacy one
// written out as text.
void WriteSeeds (const char* theDir)
{
    ModelData_Model aModel (Base_UTF16String ("seed"));
    ModelData_BRepRepresentation aBRep (BRepPrimAPI_MakeCylinder (1., 2.).Shape());
    ModelData_Part aPart (aBRep, Base_UTF16String ("cylinder"));
    aPart.SetAppearance (ModelData_Appearance (ModelData_Color (1.f, 0.f, 0.f)));
    const ModelData_Point aPoints[] = { ModelData_Point (0., 0., 0.), ModelData_Point (1., 0., 0.),
                                        ModelData_Point (0., 1., 0.) };
    ModelData_IndexedTriangleSet aTriangles ((ModelData_BaseObject::initialized()));
    // No index array is given: the three points alone describe the triangle.
    aTriangles.AddCoordinates (aPoints, 3);
    // The part now has both a B-rep and a polygonal representation, so both decoding steps of the
    // walk have work on this seed.
    aPart.AddRepresentation (ModelData_PolyRepresentation (aTriangles));
    ModelData_PropertyTable aTable ((ModelData_BaseObject::initialized()));
    aTable.Add (Base_UTF16String ("n"), 1);
    aPart.AddProperties (aTable);
    ModelData_PMITable aPMI (Base_UTF16String ("pmi"));
    aPMI.Add (ModelData_PMIData (ModelData_PMIT_Dimension, Base_UTF16String ("d")));
    aPart.AddPMI (aPMI);
    ModelData_Assembly anAssembly (Base_UTF16String ("top"));
    anAssembly.AddInstance (aPart, Base_UTF16String ("i"));
    aModel.AddRoot (anAssembly);
    ModelData_Layer aLayer (Base_UTF16String ("layer"));
    // The layer holds the same part that the assembly instantiates, so the saved model uses one
    // element from two places.
    aLayer.Add (aPart);
    aModel.AddLayer (aLayer);
    ModelData_WriterParameters aParameters;
    // Has to be set before Save, which receives these parameters.
    aParameters.Impl()->myWritePMI = true;
    aModel.Save (Base_UTF16String ((std::string (theDir) + "/model.xml").c_str()), aParameters);

    // The part with id 4 is defined inside the first instance, then named by ref in the second
    // instance and in the layer. This covers references that must resolve to an element defined
    // earlier in the file.
    std::ofstream (std::string (theDir) + "/legacy.xml")
        << "<?xml version=\"1.0\"?>\n<velto format=\"CAD Tornavell Model\" version=\"350\"><model name=\"m\"/>"
           "<graph><assembly id=\"1\"><appearance id=\"2\"><color id=\"3\" value=\"0 0 1 1\"/></appearance>"
           "<instance><transformation translation=\"1 0 0\"/><part id=\"4\"><shapedata>x</shapedata>"
           "<brep><root><body ref=\"F1\"/></root></brep></part></instance>"
           "<instance><part ref=\"4\"/></instance></assembly></graph>"
           "<layers><layer><part ref=\"4\"/></layer></layers></velto>\n";
}

//! Decodes what the file holds, each element once.
void Touch (const ModelData_SceneGraphElement& theElement, std::set<const void*>& theSeen)
{
    // The key is the address of the implementation, so two handles to one element count as the
    // same. For an element already in the set, insert reports false and the walk turns back. This
    // is the only thing that ends a cycle, as there is no depth limit.
    if (theElement.IsNull() || !theSeen.insert (theElement.Impl()).second) {
        return;
    }
    if (theElement.TypeId() == ModelData_Part::GetTypeId()) {
        const ModelData_Part& aPart = static_cast<const ModelData_Part&> (theElement);
        const ModelData_BRepRepresentation aBRep = aPart.BRepRepresentation();
        if (!aBRep.IsNull()) {
            // Both results are dropped; the calls are made to have the bodies and subshapes worked
            // out.
            aBRep.Get().Size();
            aBRep.NumberOfSubshapes();
        }
        const ModelData_PolyRepresentation aPoly = aPart.PolyRepresentation (ModelData_RM_Any);
        if (!aPoly.IsNull()) {
            aPoly.Get().Size();
        }
    } else if (theElement.TypeId() == ModelData_Instance::GetTypeId()) {
        // An instance only forwards to what it refers to. It returns straight after, so neither
        // its own PMI nor its children are looked at.
        Touch (static_cast<const ModelData_Instance&> (theElement).Reference(), theSeen);
        return;
    }
    const ModelData_PMITable aPMI = theElement.PMI();
    if (!aPMI.IsNull()) {
        for (ModelData_PMITable::PMIDataIterator anIt (aPMI); anIt.HasNext();) {
            // Goes as far as the graphical element of each entry, beyond merely listing the table.
            anIt.Next().GraphicalElement().NumberOfComponents();
        }
    }
    // Parts reach this loop too, after their representations, and not only assemblies.
    ModelData_Model::ElementIterator aChildren (theElement);
    while (aChildren.HasNext()) {
        Touch (aChildren.Next(), theSeen);
    }
}

std::string& FilePath()
{
    // Built on the first call and then reused, so writing and opening name the same file. The
    // process number separates parallel jobs.
    static std::string THE_PATH = "/tmp/native_xml_reader_" + std::to_string (getpid()) + ".xml";
    return THE_PATH;
}

} // namespace

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    if (const char* aDir = std::getenv ("VELTO_FUZZ_SEEDS")) {
        WriteSeeds (aDir);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* theData, size_t theSize)
{
    {
        // The stream must be closed, at the end of this block, before Open reads the file.
        std::ofstream aFile (FilePath(), std::ios::binary | std::ios::trunc);
        aFile.write (reinterpret_cast<const char*> (theData), static_cast<std::streamsize> (theSize));
    }
    ModelData_Model aModel;
    if (!aModel.Open (Base_UTF16String (FilePath().c_str()))) {
        return 0;
    }
    // Created anew for each input, because a later model may reuse the addresses of an earlier one
    // and its elements would then be skipped. Within one input it spans all roots, so a part under
    // two roots is decoded once.
    std::set<const void*> aSeen;
    ModelData_Model::ElementIterator aRoots (aModel);
    while (aRoots.HasNext()) {
        Touch (aRoots.Next(), aSeen);
    }
    return 0;
}
