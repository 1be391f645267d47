/*
 * Renders a velto model as plain strings that a test can compare with expected text. SceneDump
 * walks the scene graph and appends to one string as elements are entered and left, so the nesting
 * of the braces follows the tree. BRepSummaries makes a separate walk and describes the geometry
 * of each distinct part through BRepSummary. Both walks recognise a part by its Impl() pointer, so
 * a part placed several times counts as one.
 */
#ifndef _SLDTestScene_HeaderFile
#define _SLDTestScene_HeaderFile

// A scene graph as text, to compare with the tree a test wrote:
//   A(name){...}                an assembly and its instances
//   I(name t=x,y,z c=r,g,b,a){...}  an instance, its translation (mm) and
//                                  colour when it has them
//   P(name#k brep)              a part, k counting distinct parts from 1 in
//                                  visiting order, "brep" when it has a B-rep
// Elements that carry an appearance of their own show it as c=... too.

#include <ModelData_Appearance.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Body.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_Transformation.hxx>

#include <BRepAdaptor_Surface.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace SLDTest {

class SceneDump : public velto::ModelData_Model::ElementVisitor
{
public:
    void operator() (const velto::ModelData_Part& thePart) override
    {
        // emplace leaves an existing entry alone, so a part met again keeps its first number. The
        // size is read before the insertion, which makes the first part #1.
        auto anIndex = myParts.emplace (thePart.Impl(), myParts.size() + 1).first;
        myText += "P(" + Name (thePart) + "#" + std::to_string (anIndex->second) + Color (thePart)
                + (thePart.BRepRepresentation().IsNull() ? "" : " brep") + ")";
    }
    bool VisitEnter (const velto::ModelData_Assembly& theAssembly) override
    {
        myText += "A(" + Name (theAssembly) + Color (theAssembly) + "){";
        return true;
    }
    void VisitLeave (const velto::ModelData_Assembly&) override { myText += "}"; }
    bool VisitEnter (const velto::ModelData_Instance& theInstance) override
    {
        myText += "I(" + Name (theInstance);
        // Only the translation is shown: instances that differ just in rotation give the same
        // text. A transformation without translation still prints t=0,0,0.
        if (theInstance.HasTransformation()) {
            double x = 0, y = 0, z = 0;
            theInstance.Transformation().TranslationPart (x, y, z);
            myText += " t=" + Number (x) + "," + Number (y) + "," + Number (z);
        }
        myText += Color (theInstance) + "){";
        return true;
    }
    void VisitLeave (const velto::ModelData_Instance&) override { myText += "}"; }

    const std::string& Text() const { return myText; }
    size_t             NbParts() const { return myParts.size(); }

    // Uses a fresh visitor for each call, so part numbers start from 1 again and no text carries
    // over.
    static std::string Of (const velto::ModelData_Model& theModel)
    {
        SceneDump aDump;
        theModel.Accept (aDump);
        return aDump.Text();
    }

private:
    static std::string Name (const velto::ModelData_SceneGraphElement& theElement)
    {
        return theElement.Name().ToUTF8().Data();
    }

    static std::string Number (double theValue)
    {
        std::ostringstream aText;
        // Rounding noise and negative zero would upset a text comparison, so values below 1e-9 in
        // size print as 0. The stream's default of six significant digits applies: 1234.5678
        // prints as 1234.57.
        aText << (std::fabs (theValue) < 1e-9 ? 0.0 : theValue);
        return aText.str();
    }

    static std::string Color (const velto::ModelData_SceneGraphElement& theElement)
    {
        const velto::ModelData_Appearance anAppearance = theElement.Appearance();
        velto::ModelData_Color            aColor;
        // An appearance that yields no colour is treated like no appearance at all, and the
        // element's text then has no c= part.
        if (anAppearance.IsNull() || !anAppearance.ToColor (aColor)) {
            return std::string();
        }
        return " c=" + Number (aColor.R()) + "," + Number (aColor.G()) + "," + Number (aColor.B()) + "," + Number (aColor.A());
    }

    std::string                  myText;
    // Keyed by identity rather than by name, so two different parts with the same name get
    // different numbers.
    std::map<const void*, size_t> myParts;
};

//! The B-rep of a part as text (every provider run): its bodies, faces,
//! planar faces, volume (mm3, rounded) and its face colours with their
//! counts, "none" for a face without one.
inline std::string BRepSummary (const velto::ModelData_Part& thePart)
{
    const velto::ModelData_BRepRepresentation aRep = thePart.BRepRepresentation();
    if (aRep.IsNull()) {
        return "no brep";
    }
    const velto::ModelData_BodyList& aBodies = aRep.Get();
    int                              aFaces = 0, aPlanes = 0;
    double                           aVolume = 0.;
    std::map<std::string, int>       aColors;
    for (size_t i = 0; i < aBodies.Size(); ++i) {
        const TopoDS_Shape& aBody = aBodies.Element (i);
        GProp_GProps        aProps;
        BRepGProp::VolumeProperties (aBody, aProps);
        // A body with reversed orientation has a negative volume. Taking the absolute value per
        // body keeps it from cancelling out another one.
        aVolume += std::fabs (aProps.Mass());
        // The explorer does not filter repeats: a face reached through two shells of a body is
        // counted twice.
        for (TopExp_Explorer anIt (aBody, TopAbs_FACE); anIt.More(); anIt.Next()) {
            const TopoDS_Face& aFace = TopoDS::Face (anIt.Current());
            ++aFaces;
            // This goes by the type of the surface, not its shape: a flat B-spline face is not
            // counted as planar.
            aPlanes += BRepAdaptor_Surface (aFace).GetType() == GeomAbs_Plane ? 1 : 0;
            const velto::ModelData_Appearance anAppearance = aRep.Appearance (aFace);
            velto::ModelData_Color            aColor;
            std::ostringstream                aText;
            if (!anAppearance.IsNull() && anAppearance.ToColor (aColor)) {
                aText << aColor.R() << "," << aColor.G() << "," << aColor.B() << "," << aColor.A();
            } else {
                aText << "none";
            }
            ++aColors[aText.str()];
        }
    }
    std::ostringstream aText;
    aText << "bodies=" << aBodies.Size() << " faces=" << aFaces << " planar=" << aPlanes << " volume=" << std::lround (aVolume)
          << " colours=";
    // The map is sorted by colour text, so the result does not depend on face order. Six faces in
    // opaque red give "1,0,0,1x6 ", with a space after every entry, the last included.
    for (const auto& aColor : aColors) {
        aText << aColor.first << "x" << aColor.second << " ";
    }
    return aText.str();
}

//! The B-rep summaries of the model's distinct parts in visiting order.
inline std::vector<std::string> BRepSummaries (const velto::ModelData_Model& theModel)
{
    struct Collector : public velto::ModelData_Model::VoidElementVisitor
    {
        std::vector<std::string>       mySummaries;
        std::map<const void*, bool>    mySeen;
        void operator() (const velto::ModelData_Part& thePart) override
        {
            // The second value of emplace is true only on first sight of a part. One without a
            // B-rep still adds "no brep", so it keeps its place in the list.
            if (mySeen.emplace (thePart.Impl(), true).second) {
                mySummaries.push_back (BRepSummary (thePart));
            }
        }
    };
    Collector aCollector;
    theModel.Accept (aCollector);
    return aCollector.mySummaries;
}

} // namespace SLDTest

#endif
