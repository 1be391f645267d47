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
#include <ModelData_Color.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_Transformation.hxx>

#include <cmath>
#include <map>
#include <sstream>
#include <string>

namespace SLDTest {

class SceneDump : public velto::ModelData_Model::ElementVisitor
{
public:
    void operator() (const velto::ModelData_Part& thePart) override
    {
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
        aText << (std::fabs (theValue) < 1e-9 ? 0.0 : theValue);
        return aText.str();
    }

    static std::string Color (const velto::ModelData_SceneGraphElement& theElement)
    {
        const velto::ModelData_Appearance anAppearance = theElement.Appearance();
        velto::ModelData_Color            aColor;
        if (anAppearance.IsNull() || !anAppearance.ToColor (aColor)) {
            return std::string();
        }
        return " c=" + Number (aColor.R()) + "," + Number (aColor.G()) + "," + Number (aColor.B()) + "," + Number (aColor.A());
    }

    std::string                  myText;
    std::map<const void*, size_t> myParts;
};

} // namespace SLDTest

#endif
