#ifndef _IFCTestStepTwin_HeaderFile
#define _IFCTestStepTwin_HeaderFile

// The IFC writer tests' second reading of written B-rep geometry. IFC4's
// geometric and topological entities are those of ISO 10303-42 under other
// keywords, so the geometry records of a written file are turned into the
// equal STEP records, record by record (names added, rational B-splines
// in STEP's layout, the cone's swept line put into 3D,
// voids as oriented shells), and the kernel's own STEP reader makes shapes
// of them. None of the kit's code reads them: a faithful record gives the
// source's volume, a wrong one does not.

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepGProp.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <Base_UTF16String.hxx>
#include <STEPControl_Reader.hxx>
#include <TopExp_Explorer.hxx>
#include <gp_Trsf.hxx>
#include <StepData_StepModel.hxx>
#include <TopoDS_Shape.hxx>
#include <XSControl_WorkSession.hxx>
#include <gp_Ax3.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>

#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace IFCTest {

//! A record of a Part 21 file: its keyword and its argument text.
struct Record
{
    std::string Keyword;
    std::string Arguments; //!< between the outer parentheses
};

//! The records of a file written one per line ("#12=KEYWORD(...);").
inline std::map<int, Record> ParseRecords (const std::string& theText)
{
    std::map<int, Record> aRecords;
    std::istringstream    aLines (theText);
    for (std::string aLine; std::getline (aLines, aLine);) {
        const size_t anEqual = aLine.find ('=');
        const size_t anOpen = aLine.find ('(', anEqual);
        const size_t aClose = aLine.rfind (')');
        if (aLine.empty() || aLine[0] != '#' || anEqual == std::string::npos || anOpen == std::string::npos || aClose == std::string::npos
            || aClose < anOpen) {
            continue;
        }
        aRecords[std::stoi (aLine.substr (1, anEqual - 1))] = { aLine.substr (anEqual + 1, anOpen - anEqual - 1),
                                                               aLine.substr (anOpen + 1, aClose - anOpen - 1) };
    }
    return aRecords;
}

//! A Part 21 string ("'...'", or "$" for none) as UTF-8: \\X2\\ runs of
//! UTF-16 code units, \\X\\hh bytes, doubled apostrophes and backslashes.
inline std::string DecodedText (const std::string& theLiteral)
{
    if (theLiteral.size() < 2 || theLiteral.front() != '\'' || theLiteral.back() != '\'') {
        return std::string();
    }
    const std::string aText = theLiteral.substr (1, theLiteral.size() - 2);
    std::u16string    anOut;
    for (size_t i = 0; i < aText.size(); ++i) {
        if (aText.compare (i, 4, "\\X2\\") == 0) {
            const size_t anEnd = aText.find ("\\X0\\", i + 4);
            for (size_t k = i + 4; anEnd != std::string::npos && k + 4 <= anEnd; k += 4) {
                anOut.push_back (static_cast<char16_t> (std::stoul (aText.substr (k, 4), nullptr, 16)));
            }
            i = anEnd == std::string::npos ? aText.size() : anEnd + 3;
        } else if (aText.compare (i, 3, "\\X\\") == 0 && i + 5 <= aText.size()) {
            anOut.push_back (static_cast<char16_t> (std::stoul (aText.substr (i + 3, 2), nullptr, 16)));
            i += 4;
        } else if ((aText[i] == '\'' || aText[i] == '\\') && i + 1 < aText.size() && aText[i + 1] == aText[i]) {
            anOut.push_back (static_cast<char16_t> (aText[i]));
            ++i;
        } else {
            // Written text is ASCII outside its escapes.
            anOut.push_back (static_cast<char16_t> (static_cast<unsigned char> (aText[i])));
        }
    }
    return velto::Base_UTF16String (anOut.c_str()).ToUTF8().Data();
}

//! The arguments of a record or list text, split at its own commas.
inline std::vector<std::string> SplitArguments (const std::string& theText)
{
    std::vector<std::string> anArguments;
    int                      aDepth = 0;
    bool                     isString = false;
    std::string              aCurrent;
    for (const char c : theText) {
        if (isString) {
            isString = c != '\'';
        } else if (c == '\'') {
            isString = true;
        } else if (c == '(') {
            ++aDepth;
        } else if (c == ')') {
            --aDepth;
        } else if (c == ',' && aDepth == 0) {
            anArguments.push_back (aCurrent);
            aCurrent.clear();
            continue;
        }
        aCurrent.push_back (c);
    }
    if (!aCurrent.empty() || !anArguments.empty()) {
        anArguments.push_back (aCurrent);
    }
    return anArguments;
}

//! The instance numbers a text refers to, in order.
inline std::vector<int> References (const std::string& theText)
{
    std::vector<int> aNumbers;
    for (size_t i = theText.find ('#'); i != std::string::npos; i = theText.find ('#', i + 1)) {
        aNumbers.push_back (std::atoi (theText.c_str() + i + 1));
    }
    return aNumbers;
}

//! Walks the records reached from theStart through references, each once;
//! theVisit(number, record) answers whether to go on below the record.
template <typename Visit>
void Walk (const std::map<int, Record>& theRecords, int theStart, Visit theVisit)
{
    std::set<int>    aSeen { theStart };
    std::vector<int> aStack { theStart };
    while (!aStack.empty()) {
        const int anId = aStack.back();
        aStack.pop_back();
        const auto aRecord = theRecords.find (anId);
        if (aRecord == theRecords.end() || !theVisit (anId, aRecord->second)) {
            continue;
        }
        for (const int aNext : References (aRecord->second.Arguments)) {
            if (aSeen.insert (aNext).second) {
                aStack.push_back (aNext);
            }
        }
    }
}

//! The records reached from theStart whose keyword is among theKeywords,
//! not looking below them.
inline std::vector<int> Reached (const std::map<int, Record>& theRecords, int theStart, const std::set<std::string>& theKeywords)
{
    std::vector<int> aFound;
    Walk (theRecords, theStart, [&] (int theId, const Record& theRecord) {
        if (theKeywords.count (theRecord.Keyword)) {
            aFound.push_back (theId);
            return false;
        }
        return true;
    });
    return aFound;
}

//! The volume of a shape, integrated adaptively: the kernel's default
//! integration differs by 1e-5 between two equal bodies with other
//! p-curves.
inline double Volume (const TopoDS_Shape& theShape)
{
    GProp_GProps aProps;
    BRepGProp::VolumeProperties (theShape, aProps, 1e-9);
    return aProps.Mass();
}

//! Whether web-ifc 0.0.81 meshes a written body as its records describe
//! it; theReason says why not. It meshes plane and non-rational B-spline
//! faces bounded by lines, polylines and B-spline curves that end at their
//! edges' vertices. It has no spheres, tori or voids, turns every cylinder
//! and surface of revolution a full turn, drops the weights of rational
//! B-splines and takes an edge's B-spline curve whole rather than between
//! the edge's vertices.
inline bool WebIfcMeshesFaithfully (const std::map<int, Record>& theRecords, int theBody, std::string& theReason)
{
    static const std::set<std::string> THE_FAITHFUL {
        "IFCADVANCEDBREP", "IFCSHELLBASEDSURFACEMODEL", "IFCCLOSEDSHELL", "IFCOPENSHELL", "IFCADVANCEDFACE", "IFCFACEOUTERBOUND",
        "IFCFACEBOUND", "IFCEDGELOOP", "IFCORIENTEDEDGE", "IFCEDGECURVE", "IFCVERTEXPOINT", "IFCCARTESIANPOINT", "IFCDIRECTION",
        "IFCVECTOR", "IFCAXIS2PLACEMENT3D", "IFCPLANE", "IFCBSPLINESURFACEWITHKNOTS", "IFCLINE", "IFCPOLYLINE", "IFCBSPLINECURVEWITHKNOTS",
    };
    const auto Point = [&theRecords] (int theId) {
        const auto aRecord = theRecords.find (theId);
        std::vector<double> aValues;
        if (aRecord != theRecords.end()) {
            const std::string& aList = aRecord->second.Arguments;
            for (const std::string& aValue : SplitArguments (aList.substr (1, aList.size() - 2))) {
                aValues.push_back (std::stod (aValue));
            }
        }
        return aValues;
    };
    const auto Same = [] (const std::vector<double>& theFirst, const std::vector<double>& theSecond) {
        if (theFirst.size() != theSecond.size()) {
            return false;
        }
        for (size_t k = 0; k < theFirst.size(); ++k) {
            if (std::abs (theFirst[k] - theSecond[k]) > 1e-7 * (1. + std::abs (theFirst[k]))) {
                return false;
            }
        }
        return true;
    };
    bool isFaithful = true;
    Walk (theRecords, theBody, [&] (int, const Record& theRecord) {
        if (!isFaithful) {
            return false;
        }
        if (!THE_FAITHFUL.count (theRecord.Keyword)) {
            theReason = theRecord.Keyword;
            isFaithful = false;
        } else if (theRecord.Keyword == "IFCEDGECURVE") {
            const std::vector<int> anEdge = References (theRecord.Arguments);
            const auto             aCurve = theRecords.find (anEdge.at (2));
            if (aCurve != theRecords.end() && aCurve->second.Keyword == "IFCBSPLINECURVEWITHKNOTS") {
                const std::vector<std::string> aSpline = SplitArguments (aCurve->second.Arguments);
                const std::vector<int>         aPoles = References (aSpline.at (1));
                const std::vector<std::string> aMultiplicities = SplitArguments (aSpline.at (5).substr (1, aSpline[5].size() - 2));
                const int                      aDegree = std::stoi (aSpline[0]);
                const auto VertexPoint = [&] (int theVertex) { return Point (References (theRecords.at (theVertex).Arguments).at (0)); };
                const std::vector<double> aStart = VertexPoint (anEdge[0]), anEnd = VertexPoint (anEdge[1]);
                const std::vector<double> aFirst = Point (aPoles.front()), aLast = Point (aPoles.back());
                const bool isClamped = std::stoi (aMultiplicities.front()) == aDegree + 1 && std::stoi (aMultiplicities.back()) == aDegree + 1;
                if (!isClamped || !((Same (aStart, aFirst) && Same (anEnd, aLast)) || (Same (aStart, aLast) && Same (anEnd, aFirst)))) {
                    theReason = "a B-spline edge curve reaching beyond its vertices";
                    isFaithful = false;
                }
            }
        }
        return isFaithful;
    });
    return isFaithful;
}

//! The STEP twin of the B-rep geometry of an IFC4 file and the kernel's
//! shapes of it.
class StepTwin
{
public:
    //! The keywords of the written bodies that become shapes.
    static const std::set<std::string>& Bodies()
    {
        static const std::set<std::string> THE_BODIES { "IFCADVANCEDBREP", "IFCADVANCEDBREPWITHVOIDS", "IFCSHELLBASEDSURFACEMODEL" };
        return THE_BODIES;
    }

    explicit StepTwin (const std::string& theIfcText) : myRecords (ParseRecords (theIfcText))
    {
        myNext = myRecords.empty() ? 1 : myRecords.rbegin()->first + 1;
        std::string aPrefix = "$";
        for (const auto& aRecord : myRecords) {
            const std::vector<std::string> anArguments = SplitArguments (aRecord.second.Arguments);
            if (aRecord.second.Keyword == "IFCSIUNIT" && anArguments.size() == 4 && anArguments[1] == ".LENGTHUNIT.") {
                aPrefix = anArguments[2];
            }
        }
        for (const auto& aRecord : myRecords) {
            Translate (aRecord.first, aRecord.second);
        }
        const int aMetre = Add ("(LENGTH_UNIT() NAMED_UNIT(*) SI_UNIT(" + aPrefix + ",.METRE.))");
        const int aRadian = Add ("(NAMED_UNIT(*) PLANE_ANGLE_UNIT() SI_UNIT($,.RADIAN.))");
        const int aSteradian = Add ("(NAMED_UNIT(*) SI_UNIT($,.STERADIAN.) SOLID_ANGLE_UNIT())");
        const int anUncertainty = Add ("UNCERTAINTY_MEASURE_WITH_UNIT(LENGTH_MEASURE(1.E-07),#" + std::to_string (aMetre)
                                       + ",'distance_accuracy_value','')");
        myContext = Add ("(GEOMETRIC_REPRESENTATION_CONTEXT(3) GLOBAL_UNCERTAINTY_ASSIGNED_CONTEXT((#" + std::to_string (anUncertainty)
                         + ")) GLOBAL_UNIT_ASSIGNED_CONTEXT((#" + std::to_string (aMetre) + ",#" + std::to_string (aRadian) + ",#"
                         + std::to_string (aSteradian) + ")) REPRESENTATION_CONTEXT('',''))");
        for (const auto& aRecord : myRecords) {
            if (Bodies().count (aRecord.second.Keyword) && myLines.count (aRecord.first)) {
                myRepresentations[aRecord.first] = Add ("SHAPE_REPRESENTATION('',(#" + std::to_string (aRecord.first) + "),#"
                                                        + std::to_string (myContext) + ")");
            }
        }
    }

    const std::map<int, Record>& Records() const { return myRecords; }

    //! The twin as a STEP file.
    std::string Text() const
    {
        std::string aText = "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((''),'2;1');\nFILE_NAME('twin','',(''),(''),'','','');\n"
                            "FILE_SCHEMA(('AUTOMOTIVE_DESIGN { 1 0 10303 214 1 1 1 1 }'));\nENDSEC;\nDATA;\n";
        for (const auto& aLine : myLines) {
            aText += "#" + std::to_string (aLine.first) + "=" + aLine.second + ";\n";
        }
        return aText + "ENDSEC;\nEND-ISO-10303-21;\n";
    }

    //! The kernel's shape of each written body, by its number in the IFC
    //! file; a null shape for a body it could not make. theFailure tells
    //! when the twin did not read at all.
    std::map<int, TopoDS_Shape> Shapes (const std::string& theScratchPath, std::string& theFailure) const
    {
        std::map<int, TopoDS_Shape> aShapes;
        std::ofstream (theScratchPath, std::ios::binary) << Text();
        STEPControl_Reader aReader;
        if (aReader.ReadFile (theScratchPath.c_str()) != IFSelect_RetDone) {
            theFailure = "the kernel does not read the STEP twin " + theScratchPath;
            return aShapes;
        }
        const Handle (StepData_StepModel) aModel = Handle (StepData_StepModel)::DownCast (aReader.WS()->Model());
        std::map<int, Handle (Standard_Transient)> anEntities;
        for (Standard_Integer i = 1; i <= aModel->NbEntities(); ++i) {
            anEntities[aModel->IdentLabel (aModel->Value (i))] = aModel->Value (i);
        }
        for (const auto& aRepresentation : myRepresentations) {
            aReader.ClearShapes();
            TopoDS_Shape aShape;
            const auto   anEntity = anEntities.find (aRepresentation.second);
            if (anEntity != anEntities.end() && aReader.TransferEntity (anEntity->second) && aReader.NbShapes() > 0) {
                aShape = aReader.Shape (1);
            }
            aShapes[aRepresentation.first] = aShape;
        }
        return aShapes;
    }

    //! The bodies a product shows and their placement in the product's own
    //! frame: the operators and origins of its mapped items, in file units.
    std::vector<std::pair<int, gp_Trsf> > PlacedBodies (int theProduct) const
    {
        std::vector<std::pair<int, gp_Trsf> > aBodies;
        const std::vector<std::string>        aProduct = Arguments (theProduct);
        if (aProduct.size() > 6 && aProduct[6] != "$") {
            for (const std::string& aRepresentation : List (Arguments (Ref (aProduct[6])).at (2))) {
                AddItems (Ref (aRepresentation), gp_Trsf(), aBodies);
            }
        }
        return aBodies;
    }

    //! What the kernel makes of a product's bodies, placed by theWorld (file
    //! units) and scaled to metres by theToMetre: the volume of its solids
    //! (of all its faces where it has none: closed shells and face sets
    //! that close together), its box, and the count of bodies it could not
    //! make.
    struct Measure
    {
        double                Volume = 0.;
        std::array<double, 6> Box { 1e300, 1e300, 1e300, -1e300, -1e300, -1e300 };
        size_t                Bodies = 0;
        size_t                Failed = 0;
    };

    Measure Measured (int theProduct, const std::map<int, TopoDS_Shape>& theShapes, const gp_Trsf& theWorld, double theToMetre) const
    {
        Measure aMeasure;
        for (const auto& aBody : PlacedBodies (theProduct)) {
            ++aMeasure.Bodies;
            const auto aShape = theShapes.find (aBody.first);
            if (aShape == theShapes.end() || aShape->second.IsNull()) {
                ++aMeasure.Failed;
                continue;
            }
            gp_Trsf aScale;
            aScale.SetScaleFactor (theToMetre);
            const TopoDS_Shape aPlaced = BRepBuilderAPI_Transform (aShape->second, aScale * theWorld * aBody.second, true).Shape();
            if (TopExp_Explorer (aPlaced, TopAbs_SOLID).More()) {
                for (TopExp_Explorer anExp (aPlaced, TopAbs_SOLID); anExp.More(); anExp.Next()) {
                    aMeasure.Volume += std::abs (Volume (anExp.Current()));
                }
            } else {
                aMeasure.Volume += std::abs (Volume (aPlaced));
            }
            Bnd_Box aBox;
            BRepBndLib::AddOptimal (aPlaced, aBox, false, false);
            if (!aBox.IsVoid()) {
                std::array<double, 6> aCorners;
                aBox.Get (aCorners[0], aCorners[1], aCorners[2], aCorners[3], aCorners[4], aCorners[5]);
                for (size_t k = 0; k < 3; ++k) {
                    aMeasure.Box[k] = std::min (aMeasure.Box[k], aCorners[k]);
                    aMeasure.Box[k + 3] = std::max (aMeasure.Box[k + 3], aCorners[k + 3]);
                }
            }
        }
        return aMeasure;
    }

    //! Records the twin could not translate, by keyword (each reached by a
    //! body is a fault of the test, not of the writer).
    const std::map<std::string, int>& Untranslated() const { return myUntranslated; }

private:
    int Add (const std::string& theLine)
    {
        myLines[myNext] = theLine;
        return myNext++;
    }

    static int Ref (const std::string& theReference) { return std::atoi (theReference.c_str() + 1); }

    //! The elements of a list text "(#1,#2)".
    static std::vector<std::string> List (const std::string& theList)
    {
        return theList.size() < 2 ? std::vector<std::string>() : SplitArguments (theList.substr (1, theList.size() - 2));
    }

    std::string KeywordOf (int theId) const
    {
        const auto aRecord = myRecords.find (theId);
        return aRecord == myRecords.end() ? std::string() : aRecord->second.Keyword;
    }

    //! The items of a shape representation, mapped items followed.
    void AddItems (int theRepresentation, const gp_Trsf& thePlacement, std::vector<std::pair<int, gp_Trsf> >& theBodies) const
    {
        const std::vector<std::string> aRepresentation = Arguments (theRepresentation);
        if (aRepresentation.size() < 4) {
            return;
        }
        for (const std::string& anItem : List (aRepresentation[3])) {
            const int anId = Ref (anItem);
            if (Bodies().count (KeywordOf (anId))) {
                theBodies.emplace_back (anId, thePlacement);
            } else if (KeywordOf (anId) == "IFCMAPPEDITEM") {
                const std::vector<std::string> aMapped = Arguments (anId);
                const std::vector<std::string> aMap = Arguments (Ref (aMapped.at (0)));
                const gp_Trsf anOrigin = Placement (Ref (aMap.at (0)));
                AddItems (Ref (aMap.at (1)), thePlacement * Operator (Ref (aMapped.at (1))) * anOrigin.Inverted(), theBodies);
            }
        }
    }

    gp_XYZ Ratios (const std::string& theReference, const gp_XYZ& theDefault) const
    {
        if (theReference == "$") {
            return theDefault;
        }
        const std::vector<double> aValues = Coordinates (theReference);
        return aValues.size() == 3 ? gp_XYZ (aValues[0], aValues[1], aValues[2]) : theDefault;
    }

    //! The transformation of the columns X, Y, Z scaled by theScale and the
    //! origin.
    static gp_Trsf Columns (const gp_XYZ& theX, const gp_XYZ& theY, const gp_XYZ& theZ, const gp_XYZ& theOrigin, double theScale)
    {
        const gp_XYZ X = theX.Normalized() * theScale, Y = theY.Normalized() * theScale, Z = theZ.Normalized() * theScale;
        gp_Trsf      aTrsf;
        aTrsf.SetValues (X.X(), Y.X(), Z.X(), theOrigin.X(), X.Y(), Y.Y(), Z.Y(), theOrigin.Y(), X.Z(), Y.Z(), Z.Z(), theOrigin.Z());
        return aTrsf;
    }

    //! An IfcAxis2Placement3D as a transformation.
    gp_Trsf Placement (int theId) const
    {
        const gp_Ax3 aFrame = Frame ("#" + std::to_string (theId));
        return Columns (aFrame.XDirection().XYZ(), aFrame.YDirection().XYZ(), aFrame.Direction().XYZ(), aFrame.Location().XYZ(), 1.);
    }

    //! An IfcCartesianTransformationOperator3D(Axis1, Axis2, LocalOrigin,
    //! Scale, Axis3) as a transformation.
    gp_Trsf Operator (int theId) const
    {
        const std::vector<std::string> anArguments = Arguments (theId);
        if (anArguments.size() < 5) {
            return gp_Trsf();
        }
        const std::vector<double> anOrigin = Coordinates (anArguments[2]);
        const double              aScale = anArguments[3] == "$" ? 1. : std::stod (anArguments[3]);
        const gp_XYZ              Z = Ratios (anArguments[4], gp_XYZ (0., 0., 1.));
        const gp_XYZ              X = Ratios (anArguments[0], gp_XYZ (1., 0., 0.));
        const gp_XYZ              Y = Ratios (anArguments[1], Z.Crossed (X));
        return Columns (X, Y, Z, gp_XYZ (anOrigin.at (0), anOrigin.at (1), anOrigin.at (2)), aScale);
    }

    std::vector<std::string> Arguments (int theId) const
    {
        const auto aRecord = myRecords.find (theId);
        return aRecord == myRecords.end() ? std::vector<std::string>() : SplitArguments (aRecord->second.Arguments);
    }

    //! The numbers of a list text "(1.0,2.0)".
    static std::vector<double> Numbers (const std::string& theList)
    {
        std::vector<double> aNumbers;
        for (const std::string& aValue : SplitArguments (theList.substr (1, theList.size() - 2))) {
            aNumbers.push_back (std::stod (aValue));
        }
        return aNumbers;
    }

    std::vector<double> Coordinates (const std::string& theReference) const
    {
        const std::vector<std::string> anArguments = Arguments (std::atoi (theReference.c_str() + 1));
        return anArguments.empty() ? std::vector<double>() : Numbers (anArguments[0]);
    }

    //! An IfcAxis2Placement3D as the kernel's frame.
    gp_Ax3 Frame (const std::string& theReference) const
    {
        const std::vector<std::string> anArguments = Arguments (std::atoi (theReference.c_str() + 1));
        const std::vector<double>      aLocation = Coordinates (anArguments.at (0));
        gp_Dir                         aZ (0., 0., 1.), anX (1., 0., 0.);
        if (anArguments.at (1) != "$") {
            const std::vector<double> aRatios = Coordinates (anArguments[1]);
            aZ = gp_Dir (aRatios.at (0), aRatios.at (1), aRatios.at (2));
        }
        if (anArguments.at (2) != "$") {
            const std::vector<double> aRatios = Coordinates (anArguments[2]);
            anX = gp_Dir (aRatios.at (0), aRatios.at (1), aRatios.at (2));
        }
        return gp_Ax3 (gp_Pnt (aLocation.at (0), aLocation.at (1), aLocation.at (2)), aZ, anX);
    }

    static std::string Join (const std::vector<std::string>& theArguments, size_t theFrom, size_t theTo)
    {
        std::string aText;
        for (size_t i = theFrom; i < theTo && i < theArguments.size(); ++i) {
            aText += (i == theFrom ? "" : ",") + theArguments[i];
        }
        return aText;
    }

    static std::string Text3d (const gp_XYZ& theValue)
    {
        char aBuffer[128];
        // Part 21 reals: a point and an upper-case exponent.
        std::snprintf (aBuffer, sizeof (aBuffer), "(%.16E,%.16E,%.16E)", theValue.X(), theValue.Y(), theValue.Z());
        return aBuffer;
    }

    void Translate (int theId, const Record& theRecord)
    {
        // Entities that are the same apart from the name STEP adds in front.
        static const std::map<std::string, std::string> THE_NAMED {
            { "IFCCARTESIANPOINT", "CARTESIAN_POINT" },
            { "IFCDIRECTION", "DIRECTION" },
            { "IFCVECTOR", "VECTOR" },
            { "IFCLINE", "LINE" },
            { "IFCAXIS1PLACEMENT", "AXIS1_PLACEMENT" },
            { "IFCAXIS2PLACEMENT2D", "AXIS2_PLACEMENT_2D" },
            { "IFCAXIS2PLACEMENT3D", "AXIS2_PLACEMENT_3D" },
            { "IFCCIRCLE", "CIRCLE" },
            { "IFCELLIPSE", "ELLIPSE" },
            { "IFCPOLYLINE", "POLYLINE" },
            { "IFCBSPLINECURVEWITHKNOTS", "B_SPLINE_CURVE_WITH_KNOTS" },
            { "IFCTRIMMEDCURVE", "TRIMMED_CURVE" },
            { "IFCOFFSETCURVE3D", "OFFSET_CURVE_3D" },
            { "IFCPLANE", "PLANE" },
            { "IFCCYLINDRICALSURFACE", "CYLINDRICAL_SURFACE" },
            { "IFCSPHERICALSURFACE", "SPHERICAL_SURFACE" },
            { "IFCTOROIDALSURFACE", "TOROIDAL_SURFACE" },
            { "IFCBSPLINESURFACEWITHKNOTS", "B_SPLINE_SURFACE_WITH_KNOTS" },
            { "IFCRECTANGULARTRIMMEDSURFACE", "RECTANGULAR_TRIMMED_SURFACE" },
            { "IFCVERTEXPOINT", "VERTEX_POINT" },
            { "IFCEDGECURVE", "EDGE_CURVE" },
            { "IFCORIENTEDEDGE", "ORIENTED_EDGE" },
            { "IFCEDGELOOP", "EDGE_LOOP" },
            { "IFCPOLYLOOP", "POLY_LOOP" },
            { "IFCVERTEXLOOP", "VERTEX_LOOP" },
            { "IFCFACEOUTERBOUND", "FACE_OUTER_BOUND" },
            { "IFCFACEBOUND", "FACE_BOUND" },
            { "IFCADVANCEDFACE", "ADVANCED_FACE" },
            { "IFCCLOSEDSHELL", "CLOSED_SHELL" },
            { "IFCOPENSHELL", "OPEN_SHELL" },
            { "IFCADVANCEDBREP", "MANIFOLD_SOLID_BREP" },
            { "IFCSHELLBASEDSURFACEMODEL", "SHELL_BASED_SURFACE_MODEL" },
        };
        const std::vector<std::string> anArguments = SplitArguments (theRecord.Arguments);
        std::string                    aText = theRecord.Arguments;
        for (size_t aPos; (aPos = aText.find ("IFCPARAMETERVALUE(")) != std::string::npos;) {
            aText.replace (aPos, 18, "PARAMETER_VALUE(");
        }
        const auto aNamed = THE_NAMED.find (theRecord.Keyword);
        if (aNamed != THE_NAMED.end()) {
            myLines[theId] = aNamed->second + "(''," + aText + ")";
        } else if (theRecord.Keyword == "IFCADVANCEDBREPWITHVOIDS") {
            // IFC's voids are closed shells facing away from the void; STEP
            // turns them round itself.
            std::string aVoids;
            for (const std::string& aVoid : SplitArguments (anArguments.at (1).substr (1, anArguments[1].size() - 2))) {
                aVoids += (aVoids.empty() ? "#" : ",#") + std::to_string (Add ("ORIENTED_CLOSED_SHELL('',*," + aVoid + ",.F.)"));
            }
            myLines[theId] = "BREP_WITH_VOIDS(''," + anArguments[0] + ",(" + aVoids + "))";
        } else if (theRecord.Keyword == "IFCRATIONALBSPLINECURVEWITHKNOTS" && anArguments.size() == 9) {
            myLines[theId] = "(BOUNDED_CURVE() B_SPLINE_CURVE(" + Join (anArguments, 0, 5) + ") B_SPLINE_CURVE_WITH_KNOTS("
                           + Join (anArguments, 5, 8) + ") CURVE() GEOMETRIC_REPRESENTATION_ITEM() RATIONAL_B_SPLINE_CURVE("
                           + anArguments[8] + ") REPRESENTATION_ITEM(''))";
        } else if (theRecord.Keyword == "IFCRATIONALBSPLINESURFACEWITHKNOTS" && anArguments.size() == 13) {
            myLines[theId] = "(BOUNDED_SURFACE() B_SPLINE_SURFACE(" + Join (anArguments, 0, 7) + ") B_SPLINE_SURFACE_WITH_KNOTS("
                           + Join (anArguments, 7, 12) + ") GEOMETRIC_REPRESENTATION_ITEM() RATIONAL_B_SPLINE_SURFACE("
                           + anArguments[12] + ") REPRESENTATION_ITEM('') SURFACE())";
        } else if (theRecord.Keyword == "IFCSURFACEOFREVOLUTION" && anArguments.size() == 3) {
            TranslateRevolution (theId, anArguments);
        } else {
            ++myUntranslated[theRecord.Keyword];
        }
    }

    //! A surface of revolution of an open profile: the profile's curve is a
    //! 2D line in the xy plane of Position, turned about AxisPosition, which
    //! is given in Position's coordinates as well.
    void TranslateRevolution (int theId, const std::vector<std::string>& theArguments)
    {
        const std::vector<std::string> aProfile = Arguments (std::atoi (theArguments[0].c_str() + 1));
        if (aProfile.size() != 3 || theArguments[1] == "$") {
            ++myUntranslated["IFCSURFACEOFREVOLUTION"];
            return;
        }
        int aCurve = std::atoi (aProfile[2].c_str() + 1);
        for (std::vector<std::string> aTrimmed = Arguments (aCurve); myRecords.count (aCurve) && myRecords.at (aCurve).Keyword == "IFCTRIMMEDCURVE";
             aTrimmed = Arguments (aCurve)) {
            aCurve = std::atoi (aTrimmed.at (0).c_str() + 1);
        }
        const std::vector<std::string> aLine = Arguments (aCurve);
        if (!myRecords.count (aCurve) || myRecords.at (aCurve).Keyword != "IFCLINE") {
            ++myUntranslated["IFCSURFACEOFREVOLUTION"];
            return;
        }
        const std::vector<double>      aPoint = Coordinates (aLine.at (0));
        const std::vector<std::string> aVector = Arguments (std::atoi (aLine.at (1).c_str() + 1));
        const std::vector<double>      aDirection = Coordinates (aVector.at (0));
        const gp_Ax3                   aFrame = Frame (theArguments[1]);
        const gp_XYZ anOrigin = aFrame.Location().XYZ() + aPoint.at (0) * aFrame.XDirection().XYZ() + aPoint.at (1) * aFrame.YDirection().XYZ();
        const gp_XYZ aDir = aDirection.at (0) * aFrame.XDirection().XYZ() + aDirection.at (1) * aFrame.YDirection().XYZ();
        const int    aPnt = Add ("CARTESIAN_POINT(''," + Text3d (anOrigin) + ")");
        const int    aDirId = Add ("DIRECTION(''," + Text3d (aDir) + ")");
        const int    aVec = Add ("VECTOR('',#" + std::to_string (aDirId) + ",1.)");
        const int    aSwept = Add ("LINE('',#" + std::to_string (aPnt) + ",#" + std::to_string (aVec) + ")");
        // AxisPosition too lies in the coordinates of Position.
        const std::vector<std::string> anAxis = Arguments (std::atoi (theArguments[2].c_str() + 1));
        const std::vector<double>      anAxisPoint = Coordinates (anAxis.at (0));
        std::vector<double>            anAxisRatios { 0., 0., 1. };
        if (anAxis.size() > 1 && anAxis[1] != "$") {
            anAxisRatios = Coordinates (anAxis[1]);
        }
        const gp_XYZ anAxisOrigin = aFrame.Location().XYZ() + anAxisPoint.at (0) * aFrame.XDirection().XYZ()
                                  + anAxisPoint.at (1) * aFrame.YDirection().XYZ() + anAxisPoint.at (2) * aFrame.Direction().XYZ();
        const gp_XYZ anAxisDir = anAxisRatios.at (0) * aFrame.XDirection().XYZ() + anAxisRatios.at (1) * aFrame.YDirection().XYZ()
                               + anAxisRatios.at (2) * aFrame.Direction().XYZ();
        const int anAxisPnt = Add ("CARTESIAN_POINT(''," + Text3d (anAxisOrigin) + ")");
        const int anAxisDirId = Add ("DIRECTION(''," + Text3d (anAxisDir) + ")");
        const int anAxisId = Add ("AXIS1_PLACEMENT('',#" + std::to_string (anAxisPnt) + ",#" + std::to_string (anAxisDirId) + ")");
        myLines[theId] = "SURFACE_OF_REVOLUTION('',#" + std::to_string (aSwept) + ",#" + std::to_string (anAxisId) + ")";
    }

    std::map<int, Record>       myRecords;
    std::map<int, std::string>  myLines;
    std::map<int, int>          myRepresentations;
    std::map<std::string, int>  myUntranslated;
    int                         myNext = 1;
    int                         myContext = 0;
};

} // namespace IFCTest

#endif
