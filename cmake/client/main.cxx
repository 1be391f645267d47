// A client of the installed kit, and the example of doc/library-use.md:
// build a model, save and open the native forms, mesh, compute properties.
// CTest builds and runs it against an install tree (the install_client
// test), so the example keeps compiling.

#include <Base_Logger.hxx>
#include <Base_UTF16String.hxx>
#include <ModelAlgo_BRepMesher.hxx>
#include <ModelAlgo_BRepMesherParameters.hxx>
#include <ModelAlgo_TopoPrimitives.hxx>
#include <ModelAlgo_ValidationProperty.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <ModelData_RepresentationMask.hxx>

#include <cmath>
#include <cstdio>
#include <string>

int main (int theArgc, char** theArgv)
{
    using namespace velto;
    const std::string aFolder = theArgc > 1 ? theArgv[1] : ".";

    // A model of one part holding a B-rep box of 10 x 20 x 30.
    ModelData_Model aModel (Base_UTF16String ("example"));
    const ModelData_BRepRepresentation aBRep (ModelAlgo_TopoPrimitives::CreateBox (10., 20., 30.));
    aModel.AddRoot (ModelData_Part (aBRep, Base_UTF16String ("box")));

    // Properties of the B-rep.
    const double aVolume = ModelAlgo_ValidationProperty::ComputeVolume (aBRep);
    const double anArea  = ModelAlgo_ValidationProperty::ComputeSurfaceArea (aBRep);
    std::printf ("volume %g, area %g\n", aVolume, anArea);

    // The native forms: XML and binary are read back; JSON and the bundle
    // are written only.
    const std::string anXml = aFolder + "/example.vltx";
    const std::string aBinary = aFolder + "/example.vltb";
    if (!aModel.Save (Base_UTF16String (anXml.c_str()), ModelData_Model::XML)
        || !aModel.Save (Base_UTF16String (aBinary.c_str()), ModelData_Model::Binary)) {
        return 1;
    }
    ModelData_Model aRead;
    if (!aRead.Open (Base_UTF16String (aBinary.c_str()))) {
        return 1;
    }

    // Meshing: every part with a B-rep gets a polygonal representation.
    const ModelAlgo_BRepMesher aMesher (ModelAlgo_BRepMesherParameters (ModelAlgo_BRepMesherParameters::Coarse));
    aMesher.Compute (aRead);
    ModelData_Model::ElementIterator aRoots (aRead);
    const ModelData_Part& aPart = static_cast<const ModelData_Part&> (aRoots.Next());
    const ModelData_PolyRepresentation aPoly = aPart.PolyRepresentation (ModelData_RM_Poly);
    const size_t aSets = aPoly.IsNull() ? 0 : aPoly.Get().Size();
    std::printf ("%s: %zu vertex sets\n", Base_UTF16String (aPart.Name()).ToUTF8().Data(), aSets);

    // Messages go to the global logger: VELTO_LOGGER_LEVEL sets its
    // threshold, VELTO_LOG_FILE names a file that receives them.
    VELTO_LOG_INFO ("example done");
    return std::fabs (aVolume - 6000.) < 1e-6 && aSets > 0 ? 0 : 1;
}
