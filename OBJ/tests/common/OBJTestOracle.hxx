/*
 * ReadWithKernel loads an OBJ file into a temporary document, then makes two passes over it: the
 * faces give the triangle count and box, the document's material table gives the colours. Key
 * turns each colour into whole numbers, so that sets from different readers compare exactly
 * despite small floating-point differences.
 */
#ifndef _OBJTestOracle_HeaderFile
#define _OBJTestOracle_HeaderFile

// The kernel's own OBJ reader as oracle: triangles, box and the diffuse
// colours of the materials it made, read into an XCAF document.

#include <MeshTestSummary.hxx>

#include <BRep_Tool.hxx>
#include <Message_ProgressRange.hxx>
#include <Poly_Triangulation.hxx>
#include <Quantity_Color.hxx>
#include <RWObj_CafReader.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDocStd_Document.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFDoc_VisMaterial.hxx>
#include <XCAFDoc_VisMaterialTool.hxx>

#include <set>
#include <string>
#include <tuple>

namespace OBJTest {

// Materials of equal colour collapse into one entry, so the size is not a material count.
typedef std::set<std::tuple<int, int, int> > ColourSet; //!< diffuse colours in thousandths

inline std::tuple<int, int, int> Key (double theR, double theG, double theB)
{
    return std::make_tuple (static_cast<int> (theR * 1000. + 0.5), static_cast<int> (theG * 1000. + 0.5),
                            static_cast<int> (theB * 1000. + 0.5));
}

struct KernelRead
{
    // The result of Perform; a failed read does not stop the later steps, so check this before the
    // other fields.
    bool              myIsRead = false;
    size_t            myTriangles = 0;
    Bnd_Box           myBox;
    ColourSet         myColours;
};

inline KernelRead ReadWithKernel (const std::string& thePath)
{
    KernelRead aResult;
    Handle (TDocStd_Document) aDoc;
    XCAFApp_Application::GetApplication()->NewDocument ("BinXCAF", aDoc);
    RWObj_CafReader aReader;
    aReader.SetDocument (aDoc);
    // Equal file and system units give a scale of 1, so the box stays in the file's own numbers.
    aReader.SetFileLengthUnit (0.001);
    aReader.SetSystemLengthUnit (0.001);
    aResult.myIsRead = aReader.Perform (thePath.c_str(), Message_ProgressRange());
    TopoDS_Shape aShape = aReader.SingleShape();
    // A null shape yields no faces, leaving zero triangles and a void box.
    for (TopExp_Explorer anExp (aShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        TopLoc_Location                   aLoc;
        const Handle (Poly_Triangulation) aTri = BRep_Tool::Triangulation (TopoDS::Face (anExp.Current()), aLoc);
        if (aTri.IsNull()) {
            continue;
        }
        aResult.myTriangles += static_cast<size_t> (aTri->NbTriangles());
        // Nodes count from 1 and are stored in the face's local frame, hence the location
        // transform.
        for (int i = 1; i <= aTri->NbNodes(); ++i) {
            aResult.myBox.Add (aTri->Node (i).Transformed (aLoc.Transformation()));
        }
    }
    const Handle (XCAFDoc_VisMaterialTool) aTool = XCAFDoc_DocumentTool::VisMaterialTool (aDoc->Main());
    TDF_LabelSequence aLabels;
    aTool->GetMaterials (aLabels);
    for (const TDF_Label& aLabel : aLabels) {
        const Handle (XCAFDoc_VisMaterial) aMaterial = aTool->GetMaterial (aLabel);
        // Materials with only a PBR definition add no colour.
        if (!aMaterial.IsNull() && aMaterial->HasCommonMaterial()) {
            // The kernel keeps linear RGB; MTL files hold sRGB values.
            double aR = 0., aG = 0., aB = 0.;
            aMaterial->CommonMaterial().DiffuseColor.Values (aR, aG, aB, Quantity_TOC_sRGB);
            aResult.myColours.insert (Key (aR, aG, aB));
        }
    }
    // The application is a shared singleton that holds open documents, so each call closes its
    // own; the result holds only copied values.
    XCAFApp_Application::GetApplication()->Close (aDoc);
    return aResult;
}

} // namespace OBJTest

#endif
