// The kernel's figures of B-rep files, for bench/corpus_check.py: for each
// STEP, IGES or .brep file given, one JSON line. STEP and IGES are read
// through XCAF (names, colours and, for STEP, the validation properties the
// file states), .brep by BRepTools. Volumes and areas are integrated
// adaptively to a relative 1e-9 (the fixed Gauss order is off by up to 2e-3
// on rational B-spline faces).
//
//   {"path":..., "read":true, "solids":n, "shells":n, "faces":n,
//    "edges":n, "free_edges":n, "area":a, "volume":v, "volumes":[signed, per solid],
//    "box":[xmin,ymin,zmin,xmax,ymax,zmax], "names":[...], "colours":[...],
//    "validation":[{"name":..., "volume":v, "area":a, "centroid":[x,y,z],
//                   "kernel_volume":v, "kernel_area":a}], "valid":b}
//   {"path":..., "read":false}
//
// "valid" (BRepCheck_Analyzer of the whole) only with --check, since it is
// slow on large files. Lengths are millimetres, as the converter writes them.

#include <BRepBndLib.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <IGESCAFControl_Reader.hxx>
#include <Quantity_Color.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <TDF_ChildIterator.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Shape.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_Area.hxx>
#include <XCAFDoc_Centroid.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFDoc_Volume.hxx>

#include <cstdio>
#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string BRepWriters_FiguresPeer_Quote (const std::string& theText)
{
    std::string aResult = "\"";
    for (const unsigned char aChar : theText) {
        if (aChar == '"' || aChar == '\\') {
            aResult += '\\';
            aResult += static_cast<char> (aChar);
        } else if (aChar < 0x20) {
            char aBuffer[8];
            std::snprintf (aBuffer, sizeof (aBuffer), "\\u%04x", aChar);
            aResult += aBuffer;
        } else {
            aResult += static_cast<char> (aChar);
        }
    }
    return aResult + "\"";
}

std::string BRepWriters_FiguresPeer_Number (const double theValue)
{
    char aBuffer[32];
    std::snprintf (aBuffer, sizeof (aBuffer), "%.17g", theValue);
    // JSON has no infinities nor NaN.
    return std::strpbrk (aBuffer, "ni") != nullptr ? std::string ("null") : std::string (aBuffer);
}

std::string BRepWriters_FiguresPeer_List (const std::vector<std::string>& theItems)
{
    std::string aResult = "[";
    for (size_t i = 0; i < theItems.size(); ++i) {
        aResult += (i > 0 ? "," : "") + theItems[i];
    }
    return aResult + "]";
}

std::string BRepWriters_FiguresPeer_Name (const TDF_Label& theLabel)
{
    Handle (TDataStd_Name) aName;
    if (!theLabel.FindAttribute (TDataStd_Name::GetID(), aName)) {
        return std::string();
    }
    const TCollection_ExtendedString& aText = aName->Get();
    std::string                       aResult (aText.LengthOfCString(), '\0');
    Standard_PCharacter               aBuffer = &aResult[0];
    aText.ToUTF8CString (aBuffer);
    aResult.resize (std::strlen (aResult.c_str()));
    return aResult;
}

//! What XCAF reads: the document's shape, its names, colours and stated
//! validation properties.
struct BRepWriters_FiguresPeer_Document
{
    TopoDS_Shape             Shape;
    std::set<std::string>    Names;
    std::set<std::string>    Colours;
    std::vector<std::string> Validation;
};

void BRepWriters_FiguresPeer_Figures (const TopoDS_Shape& theShape, double& theVolume, double& theArea)
{
    theVolume = 0.;
    theArea   = 0.;
    for (TopExp_Explorer anExp (theShape, TopAbs_SOLID); anExp.More(); anExp.Next()) {
        GProp_GProps aProps;
        BRepGProp::VolumeProperties (anExp.Current(), aProps, 1e-9);
        theVolume += aProps.Mass();
    }
    for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        GProp_GProps aProps;
        BRepGProp::SurfaceProperties (anExp.Current(), aProps, 1e-9);
        theArea += aProps.Mass();
    }
}

void BRepWriters_FiguresPeer_Visit (const Handle (XCAFDoc_ShapeTool)& theTool, const TDF_Label& theLabel,
                                    BRepWriters_FiguresPeer_Document& theDoc)
{
    const std::string aName = BRepWriters_FiguresPeer_Name (theLabel);
    if (!aName.empty()) {
        theDoc.Names.insert (aName);
    }
    Handle (XCAFDoc_Volume)   aVolume;
    Handle (XCAFDoc_Area)     anArea;
    Handle (XCAFDoc_Centroid) aCentroid;
    const bool                hasVolume   = theLabel.FindAttribute (XCAFDoc_Volume::GetID(), aVolume);
    const bool                hasArea     = theLabel.FindAttribute (XCAFDoc_Area::GetID(), anArea);
    const bool                hasCentroid = theLabel.FindAttribute (XCAFDoc_Centroid::GetID(), aCentroid);
    if (hasVolume || hasArea || hasCentroid) {
        double aKernelVolume = 0., aKernelArea = 0.;
        BRepWriters_FiguresPeer_Figures (XCAFDoc_ShapeTool::GetShape (theLabel), aKernelVolume, aKernelArea);
        std::ostringstream anItem;
        anItem << "{\"name\":" << BRepWriters_FiguresPeer_Quote (aName);
        if (hasVolume) {
            anItem << ",\"volume\":" << BRepWriters_FiguresPeer_Number (aVolume->Get());
        }
        if (hasArea) {
            anItem << ",\"area\":" << BRepWriters_FiguresPeer_Number (anArea->Get());
        }
        if (hasCentroid) {
            const gp_Pnt aPnt = aCentroid->Get();
            anItem << ",\"centroid\":[" << BRepWriters_FiguresPeer_Number (aPnt.X()) << ","
                   << BRepWriters_FiguresPeer_Number (aPnt.Y()) << "," << BRepWriters_FiguresPeer_Number (aPnt.Z())
                   << "]";
        }
        anItem << ",\"kernel_volume\":" << BRepWriters_FiguresPeer_Number (aKernelVolume)
               << ",\"kernel_area\":" << BRepWriters_FiguresPeer_Number (aKernelArea) << "}";
        theDoc.Validation.push_back (anItem.str());
    }
    TDF_LabelSequence aComponents;
    if (theTool->IsAssembly (theLabel) && XCAFDoc_ShapeTool::GetComponents (theLabel, aComponents)) {
        for (const TDF_Label& aComponent : aComponents) {
            BRepWriters_FiguresPeer_Visit (theTool, aComponent, theDoc);
        }
    }
    TDF_LabelSequence aSubShapes;
    if (XCAFDoc_ShapeTool::GetSubShapes (theLabel, aSubShapes)) {
        for (const TDF_Label& aSub : aSubShapes) {
            BRepWriters_FiguresPeer_Visit (theTool, aSub, theDoc);
        }
    }
}

bool BRepWriters_FiguresPeer_ReadXcaf (const std::string& thePath, const bool isIges,
                                       BRepWriters_FiguresPeer_Document& theDoc)
{
    Handle (XCAFApp_Application) anApp = XCAFApp_Application::GetApplication();
    Handle (TDocStd_Document)    aDoc;
    anApp->NewDocument ("MDTV-XCAF", aDoc);
    bool isRead = false;
    if (isIges) {
        IGESCAFControl_Reader aReader;
        aReader.SetNameMode (true);
        aReader.SetColorMode (true);
        aReader.SetLayerMode (true);
        isRead = aReader.ReadFile (thePath.c_str()) == IFSelect_RetDone && aReader.Transfer (aDoc);
    } else {
        STEPCAFControl_Reader aReader;
        aReader.SetNameMode (true);
        aReader.SetColorMode (true);
        aReader.SetLayerMode (true);
        aReader.SetPropsMode (true);
        isRead = aReader.ReadFile (thePath.c_str()) == IFSelect_RetDone && aReader.Transfer (aDoc);
    }
    if (isRead) {
        Handle (XCAFDoc_ShapeTool) aTool = XCAFDoc_DocumentTool::ShapeTool (aDoc->Main());
        TDF_LabelSequence          aFree;
        aTool->GetFreeShapes (aFree);
        BRep_Builder    aBuilder;
        TopoDS_Compound aCompound;
        aBuilder.MakeCompound (aCompound);
        int aCount = 0;
        for (const TDF_Label& aLabel : aFree) {
            const TopoDS_Shape aShape = XCAFDoc_ShapeTool::GetShape (aLabel);
            if (!aShape.IsNull()) {
                aBuilder.Add (aCompound, aShape);
                theDoc.Shape = aShape;
                ++aCount;
            }
        }
        if (aCount != 1) {
            theDoc.Shape = aCount == 0 ? TopoDS_Shape() : TopoDS_Shape (aCompound);
        }
        TDF_LabelSequence aShapes;
        aTool->GetShapes (aShapes);
        for (const TDF_Label& aLabel : aShapes) {
            BRepWriters_FiguresPeer_Visit (aTool, aLabel, theDoc);
        }
        Handle (XCAFDoc_ColorTool) aColours = XCAFDoc_DocumentTool::ColorTool (aDoc->Main());
        TDF_LabelSequence          aColourLabels;
        aColours->GetColors (aColourLabels);
        for (const TDF_Label& aLabel : aColourLabels) {
            Quantity_Color aColour;
            if (aColours->GetColor (aLabel, aColour)) {
                theDoc.Colours.insert (Quantity_Color::ColorToHex (aColour).ToCString());
            }
        }
    }
    anApp->Close (aDoc);
    return isRead && !theDoc.Shape.IsNull();
}

std::string BRepWriters_FiguresPeer_Line (const std::string& thePath, const bool toCheck)
{
    const std::string aSuffix = thePath.substr (thePath.rfind ('.') + 1);
    std::string       aLower;
    for (const char aChar : aSuffix) {
        aLower += static_cast<char> (std::tolower (static_cast<unsigned char> (aChar)));
    }
    BRepWriters_FiguresPeer_Document aDoc;
    bool                             isRead = false;
    if (aLower == "step" || aLower == "stp" || aLower == "igs" || aLower == "iges") {
        isRead = BRepWriters_FiguresPeer_ReadXcaf (thePath, aLower == "igs" || aLower == "iges", aDoc);
    } else {
        BRep_Builder aBuilder;
        isRead = BRepTools::Read (aDoc.Shape, thePath.c_str(), aBuilder) && !aDoc.Shape.IsNull();
    }
    std::ostringstream aLine;
    aLine << "{\"path\":" << BRepWriters_FiguresPeer_Quote (thePath);
    if (!isRead) {
        aLine << ",\"read\":false}";
        return aLine.str();
    }
    const TopoDS_Shape& aShape  = aDoc.Shape;
    int                 aSolids = 0, aShells = 0, aFaces = 0, aFreeEdges = 0, anEdges = 0;
    double              anArea  = 0., aVolume = 0.;
    std::vector<std::string> aVolumes;
    for (TopExp_Explorer anExp (aShape, TopAbs_SOLID); anExp.More(); anExp.Next()) {
        GProp_GProps aProps;
        BRepGProp::VolumeProperties (anExp.Current(), aProps, 1e-9);
        aVolume += aProps.Mass();
        aVolumes.push_back (BRepWriters_FiguresPeer_Number (aProps.Mass()));
        ++aSolids;
    }
    for (TopExp_Explorer anExp (aShape, TopAbs_SHELL); anExp.More(); anExp.Next()) {
        ++aShells;
    }
    for (TopExp_Explorer anExp (aShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        GProp_GProps aProps;
        BRepGProp::SurfaceProperties (anExp.Current(), aProps, 1e-9);
        anArea += aProps.Mass();
        ++aFaces;
    }
    for (TopExp_Explorer anExp (aShape, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        ++anEdges;
    }
    // An edge bounding one face only, degenerated ones aside.
    TopTools_IndexedDataMapOfShapeListOfShape anEdgeFaces;
    TopExp::MapShapesAndAncestors (aShape, TopAbs_EDGE, TopAbs_FACE, anEdgeFaces);
    for (int i = 1; i <= anEdgeFaces.Extent(); ++i) {
        if (anEdgeFaces (i).Extent() == 1 && !BRep_Tool::Degenerated (TopoDS::Edge (anEdgeFaces.FindKey (i)))) {
            ++aFreeEdges;
        }
    }
    Bnd_Box aBox;
    BRepBndLib::AddOptimal (aShape, aBox, false, false);
    std::vector<std::string> aBoxItems;
    if (!aBox.IsVoid()) {
        double aXmin, aYmin, aZmin, aXmax, aYmax, aZmax;
        aBox.Get (aXmin, aYmin, aZmin, aXmax, aYmax, aZmax);
        for (const double aValue : {aXmin, aYmin, aZmin, aXmax, aYmax, aZmax}) {
            aBoxItems.push_back (BRepWriters_FiguresPeer_Number (aValue));
        }
    }
    std::vector<std::string> aNames, aColours;
    for (const std::string& aName : aDoc.Names) {
        aNames.push_back (BRepWriters_FiguresPeer_Quote (aName));
    }
    for (const std::string& aColour : aDoc.Colours) {
        aColours.push_back (BRepWriters_FiguresPeer_Quote (aColour));
    }
    aLine << ",\"read\":true,\"solids\":" << aSolids << ",\"shells\":" << aShells << ",\"faces\":" << aFaces
          << ",\"edges\":" << anEdges << ",\"free_edges\":" << aFreeEdges << ",\"area\":" << BRepWriters_FiguresPeer_Number (anArea)
          << ",\"volume\":" << BRepWriters_FiguresPeer_Number (aVolume)
          << ",\"volumes\":" << BRepWriters_FiguresPeer_List (aVolumes)
          << ",\"box\":" << BRepWriters_FiguresPeer_List (aBoxItems)
          << ",\"names\":" << BRepWriters_FiguresPeer_List (aNames)
          << ",\"colours\":" << BRepWriters_FiguresPeer_List (aColours)
          << ",\"validation\":" << BRepWriters_FiguresPeer_List (aDoc.Validation);
    if (toCheck) {
        aLine << ",\"valid\":" << (BRepCheck_Analyzer (aShape).IsValid() ? "true" : "false");
    }
    aLine << "}";
    return aLine.str();
}

} // namespace

int main (int theArgc, char** theArgv)
{
    bool toCheck = false;
    for (int i = 1; i < theArgc; ++i) {
        if (std::strcmp (theArgv[i], "--check") == 0) {
            toCheck = true;
            continue;
        }
        // The kernel's readers print lines of their own: the figures' lines
        // are the ones that start with '{'.
        const std::string aLine = BRepWriters_FiguresPeer_Line (theArgv[i], toCheck);
        std::printf ("\n%s\n", aLine.c_str());
        std::fflush (stdout);
    }
    return 0;
}
