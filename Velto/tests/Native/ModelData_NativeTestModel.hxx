// A model that uses every object the native forms store, and a text dump of
// a model that two models must share to be equal for the native forms.
#ifndef _ModelData_NativeTestModel_HeaderFile
#define _ModelData_NativeTestModel_HeaderFile

#include <ModelData_Appearance.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BaseObjectImpl.hxx>
#include <ModelData_Body.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_BoundingBoxProvider.hxx>
#include <ModelData_Box.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_ColorObject.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Layer.hxx>
#include <ModelData_LineProperties.hxx>
#include <ModelData_MaterialObject.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_SceneGraphElementImpl.hxx>
#include <ModelData_PolyLineSet.hxx>
#include <ModelData_PolyPointSet.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <ModelData_PropertyTable.hxx>
#include <ModelData_Shape.hxx>
#include <ModelData_Transformation.hxx>

#include <ModelAlgo_BRepMesherParameters.hxx>

#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <GProp_GProps.hxx>
#include <TopExp_Explorer.hxx>

#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>

namespace ModelData_NativeTestModel {

//! An assembly holding a B-rep part twice (once moved), a polygonal part
//! with triangle, line and point sets, a part meshed from a B-rep on
//! demand, shared appearances with colour, material and line properties,
//! property tables of every value kind with a bounding-box provider, named
//! and coloured subshapes and two layers.
struct Sample
{
    // The objects act as handles to shared data. Parts are put into the assembly, and the assembly
    // into the model, before their appearances, properties and polygons are complete, and the
    // later changes are still meant to reach the model. Code that copied an element when it was
    // added would break this fixture.
    Sample()
    : myModel (velto::Base_UTF16String ("sample \xC3\xA9")),
      myBox (BRepPrimAPI_MakeBox (1., 2., 3.).Shape()),
      myCylinder (BRepPrimAPI_MakeCylinder (1., 4.).Shape()),
      myBoxPart (myBox, velto::Base_UTF16String ("box")),
      myMeshed (velto::Base_UTF16String ("meshed cylinder")),
      myPolyPart (velto::Base_UTF16String ("polygons")),
      myTop (velto::Base_UTF16String ("top")),
      myRed (velto::ModelData_Color (1.f, 0.f, 0.f)),
      myLined (velto::ModelData_Color (0.f, 0.5f, 1.f, 0.25f)),
      myLayer (velto::Base_UTF16String ("visible things")),
      myHidden (velto::Base_UTF16String ("hidden things"))
    {
        using namespace velto;
        velto::ModelData_Material aMaterial;
        aMaterial.DiffuseColor() = ModelData_Color (0.2f, 0.3f, 0.4f);
        aMaterial.Shininess() = 0.75f;
        // The two appearances differ on purpose: myRed has a colour and a material, myLined a
        // half-way colour with alpha and line properties but no material. Together they take the
        // present and the absent case of each optional part.
        myRed.Set (ModelData_MaterialObject (aMaterial));
        ModelData_LineProperties aLine;
        aLine.Type() = ModelData_LineProperties::Dashed;
        aLine.WidthScaleFactor() = 2.5f;
        myLined.Set (aLine);
        myHidden.IsVisible() = false;
        boost::uuids::uuid aGuid;
        // Fills all 16 bytes with 0x40 to 0x4F, so the GUID is fully set and the same in each run.
        for (size_t i = 0; i < aGuid.size(); ++i) {
            aGuid.data[i] = static_cast<uint8_t> (0x40 + i);
        }
        static_cast<const velto::ModelData_BaseObject&> (myBoxPart).Impl()->SetGuid (aGuid);
        // Changing one byte is enough to give the layer a GUID different from that of the box
        // part.
        aGuid.data[0] = 1;
        static_cast<const velto::ModelData_BaseObject&> (myHidden).Impl()->SetGuid (aGuid);

        gp_Trsf aMove;
        aMove.SetRotation (gp_Ax1 (gp_Pnt (0, 0, 0), gp_Dir (0, 0, 1)), 0.5);
        // This must follow SetRotation, which sets the translation anew from its axis.
        // SetTranslationPart replaces the translation and keeps the rotation of 0.5 radians about
        // z. The JSON test looks for 10 and -2 in the written matrix.
        aMove.SetTranslationPart (gp_Vec (10, 0, -2));
        myTop.AddInstance (myBoxPart, Base_UTF16String ("first"));
        const ModelData_Instance& aSecond = myTop.AddInstance (myBoxPart, Base_UTF16String ("second"));
        // AddInstance returns a const reference, hence the cast. The matrix belongs to this
        // instance alone: "first" refers to the same part and stays without a transformation, so
        // both cases are present.
        const_cast<ModelData_Instance&> (aSecond).SetTransformation (ModelData_Transformation (aMove));
        myTop.AddInstance (myPolyPart, Base_UTF16String ("poly"));
        myTop.AddInstance (myMeshed, Base_UTF16String ("meshed"));
        // The box part and the triangle set share myRed, and the assembly and the named face share
        // myLined, so a form that wrote an appearance once per use would be noticed in the dump.
        myBoxPart.SetAppearance (myRed);
        myTop.SetAppearance (myLined);

        ModelData_PropertyTable aTable ((ModelData_BaseObject::initialized()));
        aTable.Add (Base_UTF16String ("int"), 42);
        // The value 2^40 = 1099511627776 does not fit in 32 bits, so a form that narrowed a long
        // to an int would change it.
        aTable.Add (Base_UTF16String ("long"), 1L << 40);
        // 1.5 and 2.25 are exact in binary, so no rounding can blur the comparison.
        aTable.Add (Base_UTF16String ("float"), 1.5f);
        aTable.Add (Base_UTF16String ("double"), 2.25);
        aTable.Add (Base_UTF16String ("time"), ModelData_PropertyTable::TimeType (1700000000));
        // The literal is split because "e" is a hexadecimal digit: without the break it would be
        // taken as part of the escape \x9F.
        aTable.Add (Base_UTF16String ("text"), Base_UTF16String ("Stra\xC3\x9F" "e"));
        aTable.Add (Base_UTF16String ("point"), ModelData_Point (1., -2., 3.5));
        aTable.Add (Base_UTF16String ("box"), ModelData_Box (ModelData_Point (0., 0., 0.), ModelData_Point (1., 2., 3.)));
        aTable.AddProvider (std::make_shared<ModelData_BoundingBoxProvider> (myBoxPart));
        myTop.AddProperties (aTable);
        ModelData_PropertyTable anEmpty ((ModelData_BaseObject::initialized()));
        // A table with a name and no values is a case of its own, different from an element
        // without a table.
        anEmpty.SetName (Base_UTF16String ("empty table"));
        myBoxPart.AddProperties (anEmpty);

        // Membership is set on the elements, while the layers themselves are added to the model
        // separately below. The assembly and the part inside it are in different layers.
        myTop.AddToLayer (myLayer);
        myBoxPart.AddToLayer (myHidden);
        // The assembly is the one root; the parts are reached through its instances.
        myModel.AddRoot (myTop);
        myModel.AddLayer (myLayer);
        myModel.AddLayer (myHidden);

        // The face is taken from the body that myBox holds, because names and appearances are
        // attached to subshapes of that body. A face of another box, even of the same size, would
        // be a different shape. The box has faces, so Current() is valid without asking More().
        TopExp_Explorer aFaces (static_cast<const TopoDS_Shape&> (myBox.Get().Element (0)), TopAbs_FACE);
        myFace = aFaces.Current();
        myBox.SetName (myFace, Base_UTF16String ("top face"));
        myBox.SetAppearance (myFace, myLined);

        // Polygons: an indexed triangle set, two polylines and points.
        const ModelData_Point aSquare[4] = { ModelData_Point (0, 0, 0), ModelData_Point (1, 0, 0),
                                             ModelData_Point (1, 1, 0), ModelData_Point (0, 1, 0) };
        // Two triangles that share the diagonal from corner 0 to corner 2 and run in the same
        // sense.
        const int aTriangles[6] = { 0, 1, 2, 0, 2, 3 };
        ModelData_IndexedTriangleSet aTris ((ModelData_BaseObject::initialized()));
        aTris.AddCoordinates (aSquare, 4, aTriangles, 6);
        aTris.SetAppearance (myRed);
        ModelData_PolyLineSet aLines ((ModelData_BaseObject::initialized()));
        aLines.AddPolyLine (aSquare, 3);
        // Starts one corner later, so the polylines cover corners 0, 1, 2 and 1, 2, 3. With three
        // vertices each they add six vertices to the set.
        aLines.AddPolyLine (aSquare + 1, 3);
        ModelData_PolyPointSet aPoints ((ModelData_BaseObject::initialized()));
        aPoints.Add (aSquare, 4);
        ModelData_PolyRepresentation aPoly ((ModelData_BaseObject::initialized()));
        aPoly.SetName (Base_UTF16String ("mesh"));
        // The order of these three calls matters to the JSON test, which expects the triangle set
        // as element 0.
        aPoly.Add (aTris);
        aPoly.Add (aLines);
        aPoly.Add (aPoints);
        myPolyPart.AddRepresentation (aPoly);

        ModelAlgo_BRepMesherParameters aCustom (ModelAlgo_BRepMesherParameters::Custom, false);
        aCustom.SetChordalDeflection (0.05);
        aCustom.SetAngularDeflection (0.3);
        // The cylinder enters the model only through this representation: it is not added to any
        // part as a B-rep representation of its own.
        myMeshed.AddRepresentation (ModelData_PolyRepresentation (myCylinder, aCustom, false));
    }

    // Members are initialised in this order, whatever the order of the constructor's list. myBox
    // has to stay before myBoxPart, which is built from it.
    velto::ModelData_Model               myModel;
    velto::ModelData_BRepRepresentation  myBox;
    velto::ModelData_BRepRepresentation  myCylinder;
    velto::ModelData_Part                myBoxPart;
    velto::ModelData_Part                myMeshed;
    velto::ModelData_Part                myPolyPart;
    velto::ModelData_Assembly            myTop;
    velto::ModelData_Appearance          myRed;
    velto::ModelData_Appearance          myLined;
    velto::ModelData_Layer               myLayer;
    velto::ModelData_Layer               myHidden;
    // A face of the body in myBox, null until the constructor body sets it. It lets a test ask for
    // the name and the appearance given to that face.
    TopoDS_Shape                         myFace;
};

//! Writes what the native forms keep of a model as text; two models that
//! give the same text are equal for the native forms. Shared objects are
//! numbered at their first appearance, so sharing is part of the text.
class Dumper
{
public:
    // Elements are walked before layers, because the layer lines list members from myElements,
    // which the walk fills. The text, the numbers and the elements stay in the object, so a second
    // call would add to the first text and treat known objects as seen; use a new Dumper for each
    // model.
    std::string Dump (const velto::ModelData_Model& theModel)
    {
        myOut << "model '" << Text (theModel.Name()) << "'\n";
        velto::ModelData_Model::ElementIterator aRoots (theModel);
        while (aRoots.HasNext()) {
            Element (aRoots.Next(), 1);
        }
        // Writers store layers in name order.
        std::map<std::string, velto::ModelData_Layer> aByName;
        velto::ModelData_Model::LayerIterator aLayers (theModel);
        while (aLayers.HasNext()) {
            const velto::ModelData_Layer& aLayer = aLayers.Next();
            // The name is the key, so of several layers with equal names just the first one is
            // written.
            aByName.emplace (Text (aLayer.Name()), aLayer);
        }
        for (const auto& aNamed : aByName) {
            const velto::ModelData_Layer& aLayer = aNamed.second;
            // Layers get their numbers here, in name order, so the order in which the model
            // returns them does not change the text. In the sample "hidden things" comes before
            // "visible things".
            myOut << "layer " << Object (aLayer) << " visible=" << aLayer.IsVisible() << " members=";
            for (const auto& anElement : myElements) {
                // Each layer is asked about every element the walk has met, so members are listed
                // in walk order and not in the layer's own order.
                if (aLayer.Find (anElement.second)) {
                    myOut << anElement.first << ",";
                }
            }
            myOut << "\n";
        }
        return myOut.str();
    }

private:
    static std::string Text (const velto::Base_UTF16String& theText) { return theText.ToUTF8().Data(); }

    static std::string Number (double theValue)
    {
        char aBuffer[32];
        // Six significant digits hide the small differences of a float or matrix that was written
        // and read back: 1.2345678 gives 1.23457. Magnitudes below 5e-7 are written as 0, so
        // -1e-17 and 0 give the same text and no "-0" appears.
        std::snprintf (aBuffer, sizeof (aBuffer), "%.6g", std::fabs (theValue) < 5e-7 ? 0. : theValue);
        return aBuffer;
    }

    //! Name, GUID and a number that is the same for the same object.
    std::string Object (const velto::ModelData_BaseObject& theObject)
    {
        // Null takes no number, so an absent object does not shift the numbers of later ones.
        if (theObject.IsNull()) {
            return "null";
        }
        // The address of the implementation identifies the object but is never written, since it
        // differs between two equal models. A known object gives its number alone, for example
        // "#3".
        auto anIt = myNumbers.find (theObject.Impl());
        if (anIt != myNumbers.end()) {
            return "#" + std::to_string (anIt->second);
        }
        // The size is read before the insertion below, so numbers run from 0 without gaps: with
        // three known objects the next one is 3.
        const int aNumber = static_cast<int> (myNumbers.size());
        myNumbers[theObject.Impl()] = aNumber;
        std::ostringstream aText;
        // The GUID is written as "set" or "nil" and not by value, so two models that differ just
        // in GUID values give the same text.
        aText << "#" << aNumber << " '" << Text (theObject.Name()) << "' guid="
              << (theObject.Impl()->Guid().is_nil() ? "nil" : "set");
        return aText.str();
    }

    // The components are floats; six digits bring a value such as 0.2f, which is not exact, back
    // to "0.2".
    std::string Color (const velto::ModelData_Color& theColor)
    {
        return Number (theColor.R()) + "/" + Number (theColor.G()) + "/" + Number (theColor.B()) + "/" + Number (theColor.A());
    }

    std::string Appearance (const velto::ModelData_Appearance& theAppearance)
    {
        if (theAppearance.IsNull()) {
            return "none";
        }
        // This has to be asked before Object(), which registers the appearance and would make it
        // look known.
        const bool isNew = myNumbers.count (theAppearance.Impl()) == 0;
        std::string aText = Object (theAppearance);
        // The contents are written at the first meeting only; later uses give the number, which
        // shows the sharing.
        if (!isNew) {
            return aText;
        }
        const velto::ModelData_ColorObject aColor = theAppearance.GenericColor();
        if (!aColor.IsNull()) {
            // The colour object has a number of its own, so two appearances that share one colour
            // object differ in text from two with equal but separate colours.
            aText += " colour " + Object (aColor) + " " + Color (aColor.Get());
        }
        // The material is optional. Its four colours and the shininess are written in full, so
        // values left at their defaults are compared too.
        const velto::ModelData_MaterialObject aMaterial = theAppearance.Material();
        if (!aMaterial.IsNull()) {
            const velto::ModelData_Material& aValue = aMaterial.Value();
            aText += " material " + Object (aMaterial) + " " + Color (aValue.AmbientColor()) + " " + Color (aValue.DiffuseColor())
                   + " " + Color (aValue.SpecularColor()) + " " + Color (aValue.EmissionColor()) + " " + Number (aValue.Shininess());
        }
        if (theAppearance.HasLineProperties()) {
            // The line type is written as the integer of its enumeration.
            aText += " line " + std::to_string (static_cast<int> (theAppearance.LineProperties().Type())) + " "
                   + Number (theAppearance.LineProperties().WidthScaleFactor());
        }
        return aText;
    }

    // Visitor with an overload for each value kind. The kind is written beside the value, so an
    // int 42 and a long 42 give different text and a form that changed the type is noticed. It
    // holds a reference to the stream, which must outlive it.
    class PropertyWriter : public velto::ModelData_PropertyTable::Visitor
    {
    public:
        explicit PropertyWriter (std::ostream& theOut) : myOut (theOut) {}
        void operator() (const velto::Base_UTF16String& theName, int theValue) override { Put (theName, "int", std::to_string (theValue)); }
        void operator() (const velto::Base_UTF16String& theName, long theValue) override { Put (theName, "long", std::to_string (theValue)); }
        void operator() (const velto::Base_UTF16String& theName, float theValue) override { Put (theName, "float", Number (theValue)); }
        void operator() (const velto::Base_UTF16String& theName, double theValue) override { Put (theName, "double", Number (theValue)); }
        void operator() (const velto::Base_UTF16String& theName, velto::ModelData_PropertyTable::TimeType theValue) override
        {
            // Only the stored number is written, without a calendar or time zone, so the text does
            // not depend on the machine's settings.
            Put (theName, "time", std::to_string (static_cast<long long> (theValue.myValue)));
        }
        void operator() (const velto::Base_UTF16String& theName, const velto::Base_UTF16String& theValue) override
        {
            Put (theName, "text", Text (theValue));
        }
        void operator() (const velto::Base_UTF16String& theName, const velto::ModelData_Point& theValue) override
        {
            Put (theName, "point", Point (theValue));
        }
        void operator() (const velto::Base_UTF16String& theName, const velto::ModelData_Box& theValue) override
        {
            // The two corners are separated by a space and their coordinates by commas: the box in
            // the sample gives "0,0,0 1,2,3".
            Put (theName, "box", Point (theValue.MinCorner()) + " " + Point (theValue.MaxCorner()));
        }

    private:
        static std::string Point (const velto::ModelData_Point& thePoint)
        {
            return Number (thePoint.X()) + "," + Number (thePoint.Y()) + "," + Number (thePoint.Z());
        }
        // Writes one entry as name, kind and value, for example " int:int=42". The leading space
        // separates it from the entry or table number before it.
        void Put (const velto::Base_UTF16String& theName, const char* theKind, const std::string& theValue)
        {
            myOut << " " << Text (theName) << ":" << theKind << "=" << theValue;
        }
        std::ostream& myOut;
    };

    // Writes what instances, assemblies and parts have in common. The appearance comes first, so
    // its objects are numbered before the table; changing the order would change the numbers in
    // the text.
    void Common (const velto::ModelData_SceneGraphElement& theElement, const std::string& theIndent)
    {
        myOut << theIndent << "  appearance " << Appearance (theElement.Appearance()) << "\n";
        const velto::ModelData_PropertyTable aTable = theElement.Properties();
        // An element without a table gives no line, while an empty table gives a line with its
        // number and name and no values.
        if (!aTable.IsNull()) {
            myOut << theIndent << "  properties " << Object (aTable);
            PropertyWriter aWriter (myOut);
            aTable.Accept (aWriter);
            myOut << "\n";
        }
    }

    // Walks the graph depth first. The depth sets the indentation alone; repeated parts and
    // assemblies are stopped by their numbers.
    void Element (const velto::ModelData_SceneGraphElement& theElement, int theDepth)
    {
        using namespace velto;
        const std::string anIndent (static_cast<size_t> (theDepth) * 2, ' ');
        // Taken before Object() for the same reason as in Appearance(): that call registers the
        // element.
        const bool isNew = myNumbers.count (theElement.Impl()) == 0;
        const std::string aText = Object (theElement);
        if (isNew) {
            // A first text such as "#3 'box' guid=set" is cut at the first space, which leaves
            // "#3" as the label for the layer lines. Each element is added once.
            myElements.emplace_back (aText.substr (0, aText.find (' ')), theElement);
        }
        // Instances are handled before the check for known elements, so an instance line always
        // shows its placement and reference.
        if (theElement.TypeId() == ModelData_Instance::GetTypeId()) {
            const ModelData_Instance& anInstance = static_cast<const ModelData_Instance&> (theElement);
            myOut << anIndent << "instance " << aText;
            if (anInstance.HasTransformation()) {
                const gp_Trsf& aTrsf = anInstance.Transformation();
                myOut << " at";
                // gp_Trsf counts rows and columns from 1, and column 4 is the translation. The
                // first row for the moved box is "0.877583 -0.479426 0 10". The fourth row of such
                // a matrix is fixed and is left out.
                for (int r = 1; r <= 3; ++r) {
                    for (int c = 1; c <= 4; ++c) {
                        myOut << " " << Number (aTrsf.Value (r, c));
                    }
                }
            }
            myOut << "\n";
            Common (theElement, anIndent);
            const ModelData_SceneGraphElement aReference = anInstance.Reference();
            // An instance may have no reference; its own line and common data are then all that is
            // written.
            if (!aReference.IsNull()) {
                Element (aReference, theDepth + 1);
            }
            return;
        }
        // A part or assembly met again gives a short line and no contents. In the sample the box
        // part is written in full under "first" and as "again" under "second".
        if (!isNew) {
            myOut << anIndent << "again " << aText << "\n";
            return;
        }
        if (theElement.TypeId() == ModelData_Assembly::GetTypeId()) {
            myOut << anIndent << "assembly " << aText << "\n";
            Common (theElement, anIndent);
            // Children are written in the iterator's order, so two models with the same children
            // in another order give different text.
            ModelData_Model::ElementIterator aChildren (theElement);
            while (aChildren.HasNext()) {
                Element (aChildren.Next(), theDepth + 1);
            }
            return;
        }
        // Whatever is neither an instance nor an assembly is taken for a part and cast without a
        // check below, so a new kind of element needs a branch before this line.
        myOut << anIndent << "part " << aText << "\n";
        Common (theElement, anIndent);
        ModelData_Part::RepresentationIterator aReps (static_cast<const ModelData_Part&> (theElement));
        while (aReps.HasNext()) {
            const ModelData_Representation& aRep = aReps.Next();
            if (aRep.TypeId() == ModelData_BRepRepresentation::GetTypeId()) {
                BRep (static_cast<const ModelData_BRepRepresentation&> (aRep), anIndent);
            } else {
                // The same holds here: a representation that is not a B-rep is cast to the
                // polygonal one.
                Poly (static_cast<const ModelData_PolyRepresentation&> (aRep), anIndent);
            }
        }
    }

    // Bodies are compared by volume, not by their geometry: the sample box gives 1 * 2 * 3 = 6.
    // Bodies of equal volume and different form give the same text.
    void BRep (const velto::ModelData_BRepRepresentation& theRep, const std::string& theIndent)
    {
        using namespace velto;
        myOut << theIndent << "  brep " << Object (theRep);
        const ModelData_BodyList& aBodies = theRep.Get();
        for (size_t i = 0; i < aBodies.Size(); ++i) {
            // A new object for each body, because VolumeProperties adds to what the object already
            // holds; a shared one would give running sums.
            GProp_GProps aProps;
            BRepGProp::VolumeProperties (static_cast<const TopoDS_Shape&> (aBodies.Element (i)), aProps);
            myOut << " body volume=" << Number (aProps.Mass());
        }
        myOut << "\n";
        ModelData_BRepRepresentation::SubshapeIterator aSubshapes (theRep);
        while (aSubshapes.HasNext()) {
            const ModelData_Shape& aShape = aSubshapes.Next();
            // Subshapes get no number; they are told apart by type, name and appearance. For the
            // named face of the sample the appearance is just a number, as the assembly above it
            // has already written myLined in full.
            myOut << theIndent << "    subshape type=" << static_cast<int> (aShape.Type()) << " '" << Text (theRep.Name (aShape))
                  << "' appearance " << Appearance (theRep.Appearance (aShape)) << "\n";
        }
    }

    // Writes a summary of each set and not its buffers. Sets other than triangles and polylines,
    // such as points, give their type and appearance alone.
    void Poly (const velto::ModelData_PolyRepresentation& theRep, const std::string& theIndent)
    {
        using namespace velto;
        myOut << theIndent << "  poly " << Object (theRep) << "\n";
        const ModelData_PolyShapeList& aList = theRep.Get();
        for (size_t i = 0; i < aList.Size(); ++i) {
            const ModelData_PolyVertexSet& aSet = aList.Element (i);
            myOut << theIndent << "    set type=" << aSet.TypeId();
            if (aSet.TypeId() == ModelData_IndexedTriangleSet::GetTypeId()) {
                const ModelData_IndexedTriangleSet& aTris = static_cast<const ModelData_IndexedTriangleSet&> (aSet);
                // Only the presence of faces is written, not their number, so a different face
                // count alone does not change the text.
                myOut << " faces=" << (aTris.NumberOfFaces() > 0 ? "some" : "none");
                // The coordinate belongs to a face, so it may be read only when there is one.
                if (aTris.NumberOfFaces() > 0) {
                    myOut << " first=" << Number (aTris.Coordinate (0, 1).X()) << "," << Number (aTris.Coordinate (0, 1).Y());
                }
            } else if (aSet.TypeId() == ModelData_PolyLineSet::GetTypeId()) {
                myOut << " lines=" << static_cast<const ModelData_PolyLineSet&> (aSet).NumberOfPolyLines();
            }
            // The sample's triangle set uses myRed, which the box part has already introduced, so
            // the line ends with its number alone.
            myOut << " appearance " << Appearance (aSet.Appearance()) << "\n";
        }
    }

    std::ostringstream                                                 myOut;
    // From implementation address to number. One sequence serves elements, appearances, colours,
    // materials, tables and representations, so a number names one object in the whole text.
    std::map<const void*, int>                                         myNumbers;
    // Label and element in the order of first meeting. Element() fills the list and Dump() reads
    // it for the layers.
    std::vector<std::pair<std::string, velto::ModelData_SceneGraphElement>> myElements;
};

// Uses a fresh Dumper for each call, so numbering starts at 0 and the texts of two models can be
// compared directly.
inline std::string Dump (const velto::ModelData_Model& theModel)
{
    return Dumper().Dump (theModel);
}

} // namespace ModelData_NativeTestModel

#endif
