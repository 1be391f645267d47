#include <DXF_ReaderImpl.hxx>

#include <ACIS_Reader_Private.hxx>
#include <BaseError_UnsupportedVersion.hxx>
#include <Base_IFStream.hxx>
#include <Base_Logger.hxx>
#include <DXFBase_Helper.hxx>
#include <DXFBase_InsertCounter.hxx>
#include <DXFBase_PairChecker.hxx>
#include <DXFBase_PairReader.hxx>
#include <DXFRM_ACISExtractor.hxx>
#include <DXFRM_Curves.hxx>
#include <DXFRM_Drawing.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Layer.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyLineSet.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <ModelData_Transformation.hxx>
#include <ModelG_ReaderHelper.hxx>

#include <BRepBuilderAPI_GTransform.hxx>
#include <Standard_Failure.hxx>
#include <gp_GTrsf.hxx>
#include <gp_Trsf.hxx>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <map>
#include <sstream>

namespace velto {
namespace internal {

DXF_ReaderImpl::DXF_ReaderImpl()
: myMillimetres (1.0)
{}

DXF_ReaderImpl::~DXF_ReaderImpl()
{}

void DXF_ReaderImpl::handOver (ACIS_Reader_Private& theReader, double theDataCoefficient)
{
    static_cast<Base_ReaderParametersImpl&> (*theReader.Parameters().Impl()) = *myParameters.Impl();
    theReader.Parameters().Impl()->myLengthCoefficient = theDataCoefficient * myParameters.Impl()->myLengthCoefficient;
    theReader.ProgressStatus()                         = myProgressStatus;
}

namespace DXF_ReaderImplTools {

//! The blocks an insert of theInserts reaches, through others too.
void Reached (const DXFRM_Drawing& theDrawing, const std::vector<DXFBase_Insert>& theInserts, std::vector<char>& theIsReached)
{
    std::vector<const std::vector<DXFBase_Insert>*> aStack { &theInserts };
    while (!aStack.empty()) {
        const std::vector<DXFBase_Insert>* anInserts = aStack.back();
        aStack.pop_back();
        for (const DXFBase_Insert& anInsert : *anInserts) {
            if (anInsert.Block != DXFBase_Insert::NoBlock && !theIsReached[anInsert.Block]) {
                theIsReached[anInsert.Block] = 1;
                aStack.push_back (&theDrawing.Blocks()[anInsert.Block].Inserts);
            }
        }
    }
}

//! "12 TEXT, 3 HATCH" of counts by kind, the most first.
std::string Listed (const std::map<std::string, size_t>& theCounts)
{
    std::vector<std::pair<std::string, size_t> > aCounts (theCounts.begin(), theCounts.end());
    std::stable_sort (aCounts.begin(), aCounts.end(), [] (const auto& theA, const auto& theB) { return theA.second > theB.second; });
    std::string aText;
    for (const auto& aCount : aCounts) {
        aText += (aText.empty() ? "" : ", ") + std::to_string (aCount.second) + " " + aCount.first;
    }
    return aText;
}

//! How many times the model space draws each block, through the inserts
//! of the blocks it inserts too (an array insert once a copy); an insert
//! by which a block would place itself adds none.
std::vector<double> Copies (const DXFRM_Drawing& theDrawing)
{
    const size_t aCount = theDrawing.Blocks().size();
    const auto   anInserts = [&theDrawing, aCount] (size_t theSpace) -> const std::vector<DXFBase_Insert>& {
        return theSpace == aCount ? theDrawing.Model().Inserts : theDrawing.Blocks()[theSpace].Inserts;
    };
    // The spaces in an order in which a space comes before those it inserts
    // (a depth-first walk's finishing order, reversed), the model space first.
    std::vector<size_t> anOrder, aPosition (aCount + 1, 0);
    std::vector<char>   aState (aCount + 1, 0);
    std::vector<std::pair<size_t, size_t> > aStack { { aCount, 0 } };
    aState[aCount] = 1;
    while (!aStack.empty()) {
        auto&                              aTop  = aStack.back();
        const std::vector<DXFBase_Insert>& aList = anInserts (aTop.first);
        if (aTop.second < aList.size()) {
            const size_t aBlock = aList[aTop.second++].Block;
            if (aBlock != DXFBase_Insert::NoBlock && !aState[aBlock]) {
                aState[aBlock] = 1;
                aStack.push_back ({ aBlock, 0 });
            }
            continue;
        }
        anOrder.push_back (aTop.first);
        aStack.pop_back();
    }
    std::reverse (anOrder.begin(), anOrder.end());
    for (size_t i = 0; i < anOrder.size(); ++i) {
        aPosition[anOrder[i]] = i;
    }
    std::vector<double> aCopies (aCount + 1, 0.0);
    aCopies[aCount] = 1.0;
    for (const size_t aSpace : anOrder) {
        for (const DXFBase_Insert& anInsert : anInserts (aSpace)) {
            if (anInsert.Block != DXFBase_Insert::NoBlock && aPosition[anInsert.Block] > aPosition[aSpace]) {
                aCopies[anInsert.Block] += aCopies[aSpace] * static_cast<double> (anInsert.Rows) * static_cast<double> (anInsert.Columns);
            }
        }
    }
    aCopies.pop_back();
    return aCopies;
}

bool IsCancelled (void* theStatus)
{
    return static_cast<const Base_ProgressStatus*> (theStatus)->WasCanceled();
}

//! theData as the text of a drawing of bytes when it is a drawing in
//! UTF-16 (a byte order mark, or a zero byte after or before each of its
//! first two characters): the characters past ASCII as the \\U+XXXX escapes
//! that names may hold, those past U+FFFF (which none can write) as "_",
//! counted in theReplaced. False, theText untouched, for any other file.
bool FromUTF16 (const char* theData, size_t theSize, std::string& theText, size_t& theReplaced)
{
    const auto aByte = [theData] (size_t i) { return static_cast<unsigned char> (theData[i]); };
    if (theSize < 4) {
        return false;
    }
    bool   isLittle = true;
    size_t aStart   = 0;
    if (aByte (0) == 0xFF && aByte (1) == 0xFE) {
        aStart = 2;
    } else if (aByte (0) == 0xFE && aByte (1) == 0xFF) {
        aStart = 2, isLittle = false;
    } else if (aByte (0) != 0 && aByte (1) == 0 && aByte (2) != 0 && aByte (3) == 0) {
        aStart = 0;
    } else if (aByte (0) == 0 && aByte (1) != 0 && aByte (2) == 0 && aByte (3) != 0) {
        aStart = 0, isLittle = false;
    } else {
        return false;
    }
    static const char THE_DIGITS[] = "0123456789ABCDEF";
    theText.clear();
    theText.reserve (theSize / 2);
    theReplaced = 0;
    for (size_t i = aStart; i + 1 < theSize; i += 2) {
        const uint32_t aUnit = isLittle ? aByte (i) | (aByte (i + 1) << 8) : (aByte (i) << 8) | aByte (i + 1);
        if (aUnit < 0x80) {
            theText += static_cast<char> (aUnit);
        } else if (aUnit >= 0xD800 && aUnit <= 0xDFFF) {
            // One half of a pair: the pair is one character.
            if (aUnit <= 0xDBFF) {
                theText += '_';
                ++theReplaced;
            }
        } else {
            theText += "\\U+";
            for (int aShift = 12; aShift >= 0; aShift -= 4) {
                theText += THE_DIGITS[(aUnit >> aShift) & 15];
            }
        }
    }
    return true;
}

//! Whether theData is a drawing: binary, or text whose first pair (after
//! comments, blanks and a byte order mark) opens a section.
bool IsDrawing (const char* theData, size_t theSize)
{
    if (DXFBase_PairReader::IsBinary (theData, theSize)) {
        return true;
    }
    size_t aStart = theSize >= 3 && std::memcmp (theData, "\xEF\xBB\xBF", 3) == 0 ? 3 : 0;
    while (aStart < theSize && std::isspace (static_cast<unsigned char> (theData[aStart]))) {
        ++aStart;
    }
    DXFBase_PairReader aPairs (theData + aStart, theSize - aStart);
    for (int aPair = 0; aPair < 256 && aPairs.Next();) {
        if (aPairs.GroupCode() != 999) {
            return aPairs.GroupCode() == 0 && aPairs.Value() == "SECTION";
        }
        ++aPair;
    }
    return false;
}

} // namespace DXF_ReaderImplTools

//! The model's parts of a drawing's layers, and its layers: one part per
//! layer of a space, one set per colour in it, the sets of a colour
//! sharing one appearance; each drawing layer one model layer of its parts.
class DXF_ReaderImpl::Layers
{
public:
    Layers (const DXFRM_Drawing& theDrawing, double theMillimetres) : myDrawing (theDrawing), myMillimetres (theMillimetres) {}

    //! The parts of theGeometry, in the order its layers came.
    std::vector<ModelData_Part> Parts (const DXFRM_Geometry& theGeometry)
    {
        std::vector<ModelData_Part> aParts;
        for (const DXFRM_Geometry::Layer& aLayer : theGeometry.Layers()) {
            ModelData_PolyRepresentation aRep (ModelData_BaseObject::initialized {});
            bool                         isDrawn = false;
            for (const DXFRM_Geometry::Set& aSet : aLayer.Sets) {
                if (!aSet.Triangles.empty()) {
                    std::vector<ModelData_Point> aPoints = points (aSet.Points, 0, aSet.Points.size() / 3);
                    ModelData_IndexedTriangleSet aTriangles;
                    aTriangles.AddCoordinates (aPoints.data(), aPoints.size(), aSet.Triangles.data(), aSet.Triangles.size());
                    aTriangles.SetAppearance (appearance (aSet.Colour));
                    aRep.Add (aTriangles);
                    isDrawn = true;
                }
                if (!aSet.LineEnds.empty()) {
                    ModelData_PolyLineSet aLines;
                    size_t                aFrom = 0;
                    for (const size_t anEnd : aSet.LineEnds) {
                        const std::vector<ModelData_Point> aPoints = points (aSet.LinePoints, aFrom, anEnd);
                        aLines.AddPolyLine (aPoints.data(), aPoints.size());
                        aFrom = anEnd;
                    }
                    aLines.SetAppearance (appearance (aSet.Colour));
                    aRep.Add (aLines);
                    isDrawn = true;
                }
            }
            if (!isDrawn) {
                continue;
            }
            const ModelData_Part aPart (aRep, Base_UTF16String (aLayer.Name));
            layer (aLayer.Name).Add (aPart);
            aParts.push_back (aPart);
        }
        return aParts;
    }

    //! Gives theInstance theColour (that of its insert): what it places in
    //! the colour of its insert takes it, what has a colour of its own
    //! keeps that.
    void Colour (const ModelData_Instance& theInstance, uint32_t theColour)
    {
        if (theColour != DXFRM_Geometry::NoColour) {
            ModelData_Instance anInstance = theInstance;
            anInstance.SetAppearance (appearance (theColour));
        }
    }

    //! Puts theElement, a solid's root, on theLayer and gives it theColour
    //! (that of its entity) unless its own data gives it one.
    void Solid (ModelData_SceneGraphElement& theElement, const std::string& theLayer, uint32_t theColour)
    {
        if (theColour != DXFRM_Geometry::NoColour && theElement.Appearance().IsNull()) {
            theElement.SetAppearance (appearance (theColour));
        }
        layer (theLayer).Add (theElement);
    }

    //! The layers that hold parts, in the drawing's order (its table's, then as they came).
    void AddTo (ModelData_Model& theModel) const
    {
        for (const auto& aLayer : myLayers) {
            theModel.AddLayer (aLayer.second);
        }
    }

private:
    std::vector<ModelData_Point> points (const std::vector<double>& theValues, size_t theFrom, size_t theTo) const
    {
        std::vector<ModelData_Point> aPoints;
        aPoints.reserve (theTo - theFrom);
        for (size_t i = theFrom; i < theTo; ++i) {
            aPoints.emplace_back (myMillimetres * theValues[3 * i], myMillimetres * theValues[3 * i + 1], myMillimetres * theValues[3 * i + 2]);
        }
        return aPoints;
    }

    ModelData_Appearance appearance (uint32_t theColour)
    {
        if (theColour == DXFRM_Geometry::NoColour) {
            return ModelData_Appearance();
        }
        auto aFound = myAppearances.find (theColour);
        if (aFound == myAppearances.end()) {
            const ModelData_Color aColour (static_cast<int> ((theColour >> 16) & 255), static_cast<int> ((theColour >> 8) & 255),
                                           static_cast<int> (theColour & 255));
            aFound = myAppearances.emplace (theColour, ModelData_Appearance (aColour)).first;
        }
        return aFound->second;
    }

    ModelData_Layer& layer (const std::string& theName)
    {
        std::string aKey (theName);
        std::transform (aKey.begin(), aKey.end(), aKey.begin(), [] (unsigned char c) { return static_cast<char> (std::toupper (c)); });
        const DXFRM_Drawing::Layer* anEntry = myDrawing.FindLayer (theName);
        const size_t anOrder = anEntry ? static_cast<size_t> (anEntry - myDrawing.Layers().data()) : myDrawing.Layers().size() + myLayers.size();
        for (auto& aLayer : myLayers) {
            if (aLayer.first.second == aKey) {
                return aLayer.second;
            }
        }
        ModelData_Layer aLayer (Base_UTF16String (anEntry ? anEntry->Name : theName));
        aLayer.IsVisible() = !anEntry || anEntry->IsVisible;
        return myLayers.emplace (std::make_pair (anOrder, aKey), aLayer).first->second;
    }

    const DXFRM_Drawing&                                         myDrawing;
    double                                                       myMillimetres;
    std::map<uint32_t, ModelData_Appearance>                     myAppearances;
    std::map<std::pair<size_t, std::string>, ModelData_Layer>    myLayers; //!< by order and upper-case name
};

bool DXF_ReaderImpl::ReadFile (const Base_UTF16String& thePath)
{
    myDrawing.reset();
    myBlocks.clear();
    mySolids = Solids();
    // The drawing is read where the file is mapped; a file that cannot be
    // mapped (a pipe) is read into memory.
    const Base_IFStream aMapped (thePath, true);
    std::string         aRead;
    const char*         aData = aMapped.IsOpen() ? aMapped.MMapData() : nullptr;
    size_t              aSize = aData ? aMapped.MMapSize() : 0;
    if (!aData) {
        Base_IFStream aFile (thePath, false);
        if (!aFile.IsOpen()) {
            VELTO_LOG_ERROR ("DXF: the file cannot be opened");
            return false;
        }
        std::ostringstream aText;
        aText << aFile.Stream().rdbuf();
        aRead = aText.str();
        aData = aRead.data();
        aSize = aRead.size();
    }
    if (aSize == 0) {
        VELTO_LOG_ERROR ("DXF: the file is empty");
        return false;
    }
    // A drawing in UTF-16 is read as the drawing of bytes it stands for.
    std::string aDecoded;
    size_t      aReplaced = 0;
    if (!DXFBase_PairReader::IsBinary (aData, aSize) && DXF_ReaderImplTools::FromUTF16 (aData, aSize, aDecoded, aReplaced)) {
        aRead.swap (aDecoded);
        aData = aRead.data();
        aSize = aRead.size();
        if (aReplaced > 0) {
            VELTO_LOG_WARNING ("DXF: the drawing is in UTF-16; " << aReplaced
                                                                  << " of its characters past U+FFFF, which no name can hold, are read as \"_\"");
        }
    }
    if (!DXF_ReaderImplTools::IsDrawing (aData, aSize)) {
        VELTO_LOG_ERROR ("DXF: the file holds no drawing: it opens neither with a SECTION nor as a binary drawing (\"AutoCAD Binary DXF\")");
        return false;
    }
    // Pairs out of step, or a file cut short, would read as other entities
    // or none: the whole entities before the fault are read, and the loss
    // is told.
    std::string  aFault;
    const size_t aKept = DXFBase_PairChecker::Check (aData, aSize, aFault);
    if (!aFault.empty()) {
        VELTO_LOG_ERROR (aFault);
    }
    // What the inserts place is counted first: bounded by the file's size,
    // whether it is held as copies or as instances.
    const size_t aLimit = DXFBase_InsertCounter::Limit (aKept);
    if (DXFBase_InsertCounter::Count (aData, aKept, aLimit, &aFault) > aLimit) {
        if (aFault.empty()) {
            VELTO_LOG_ERROR ("DXF: the block inserts of the drawing expand to more than " << aLimit << " entities; the drawing is not read");
        } else {
            VELTO_LOG_ERROR ("DXF: " << aFault << "; the drawing is not read");
        }
        return false;
    }
    const double aCoefficient = myParameters.Impl()->myLengthCoefficient;
    myDrawing.reset (new DXFRM_Drawing (aData, aKept, aCoefficient, &DXF_ReaderImplTools::IsCancelled, &myProgressStatus));
    if (myProgressStatus.WasCanceled()) {
        myDrawing.reset();
        return false;
    }
    const DXFRM_Drawing& aDrawing = *myDrawing;
    if (!aDrawing.UnknownUnit().empty()) {
        VELTO_LOG_WARNING ("DXF: the drawing unit ($INSUNITS) \"" << aDrawing.UnknownUnit().c_str() << "\" is not known; the drawing is read in millimetres");
    }
    if (aDrawing.LeftOut() > 0) {
        VELTO_LOG_ERROR ("DXF: " << aDrawing.LeftOut() << " entities with a coordinate that is not a finite number or too large to hold were left "
                                    "out; the first is the " << aDrawing.FirstLeftOut());
    }
    if (aDrawing.IsUnknownPageUsed()) {
        VELTO_LOG_WARNING ("DXF: the drawing's code page ($DWGCODEPAGE) \"" << aDrawing.CodePage().c_str()
                                                                             << "\" is not one read; its names are read as ANSI_1252");
    }
    if (aDrawing.Damaged() > 0) {
        VELTO_LOG_ERROR ("DXF: " << aDrawing.Damaged() << " damaged entities were left out; the first is the " << aDrawing.FirstDamaged());
    }
    if (aDrawing.ZeroExtrusions() > 0) {
        VELTO_LOG_WARNING ("DXF: " << aDrawing.ZeroExtrusions() << " entities have an extrusion direction of (0, 0, 0), which is none; they are read "
                                      "with (0, 0, 1); the first is the " << aDrawing.FirstZeroExtrusion());
    }
    myMillimetres = aDrawing.Millimetres() * aCoefficient;
    // The model space's solids, then those of each block an insert reaches.
    const auto aSolids = [this, &aDrawing] (const DXFRM_Drawing::Space& theSpace, Solids& theTarget) {
        for (const DXFRM_Drawing::Solid& aSolid : theSpace.Solids) {
            if (!aSolid.Data.empty() && !myProgressStatus.WasCanceled() && readSolid (aSolid.Data.data(), aSolid.Data.size(), theTarget)) {
                // The solids are drawn in the drawing's unit, as its faces are.
                theTarget.myCoefficients.back() *= aDrawing.Millimetres();
                theTarget.myLayers.back()  = aSolid.Layer;
                theTarget.myColours.back() = aSolid.Colour;
            }
        }
    };
    aSolids (aDrawing.Model(), mySolids);
    myBlocks.resize (aDrawing.Blocks().size());
    std::vector<char> isReached (myBlocks.size(), 0);
    DXF_ReaderImplTools::Reached (aDrawing, aDrawing.Model().Inserts, isReached);
    // What is not read, and what is read as an approximation, of the
    // model space and the blocks it places.
    std::map<std::string, size_t> anUnread = aDrawing.Model().Unread, aCurves = aDrawing.Model().Curves;
    bool                          isData   = !aDrawing.Model().Geometry.IsEmpty() || !mySolids.myReaders.empty();
    size_t                        anEmpty  = 0;
    const auto aCount = [&anEmpty] (const DXFRM_Drawing::Space& theSpace) {
        anEmpty += static_cast<size_t> (std::count_if (theSpace.Solids.begin(), theSpace.Solids.end(),
                                                       [] (const DXFRM_Drawing::Solid& theSolid) { return theSolid.Data.empty(); }));
    };
    aCount (aDrawing.Model());
    // What is not read is counted as often as it is drawn.
    const std::vector<double> aCopies = DXF_ReaderImplTools::Copies (aDrawing);
    for (size_t i = 0; i < myBlocks.size(); ++i) {
        if (!isReached[i]) {
            continue;
        }
        const DXFRM_Drawing::Block& aSource = aDrawing.Blocks()[i];
        myBlocks[i].myIsRead                = true;
        aSolids (aSource, myBlocks[i].mySolids);
        aCount (aSource);
        isData = isData || !aSource.Geometry.IsEmpty() || !myBlocks[i].mySolids.myReaders.empty();
        for (const auto& anItem : aSource.Unread) {
            anUnread[anItem.first] += static_cast<size_t> (std::min (aCopies[i] * static_cast<double> (anItem.second), 1e18));
        }
        for (const auto& anItem : aSource.Curves) {
            aCurves[anItem.first] += anItem.second;
        }
    }
    if (!isData) {
        std::string aWhy;
        if (!anUnread.empty()) {
            aWhy = "its entities are of kinds not read: " + DXF_ReaderImplTools::Listed (anUnread);
        }
        if (aDrawing.PaperEntities() > 0) {
            aWhy += (aWhy.empty() ? "" : "; ") + std::to_string (aDrawing.PaperEntities()) + " of its entities are in the paper space, which is not read";
        }
        if (aDrawing.LeftOut() + aDrawing.Damaged() > 0) {
            aWhy += (aWhy.empty() ? "" : "; ") + std::to_string (aDrawing.LeftOut() + aDrawing.Damaged()) + " of its entities are left out";
        }
        if (aWhy.empty()) {
            aWhy = "its model space draws nothing";
        }
        VELTO_LOG_ERROR ("DXF: this file contains no 3d data" << (aWhy.empty() ? std::string() : " (" + aWhy + ")"));
        myDrawing.reset();
        return false;
    }
    if (!anUnread.empty()) {
        VELTO_LOG_WARNING ("DXF: entities of kinds not read are left out: " << DXF_ReaderImplTools::Listed (anUnread));
    }
    if (!aCurves.empty()) {
        VELTO_LOG_WARNING ("DXF: curves are read as polylines: " << DXF_ReaderImplTools::Listed (aCurves) << " (chords within "
                                                                 << 100.0 * DXFRM_Curves::RelativeDeviation() << " % of an arc's radius, splines "
                                                                 << DXFRM_Curves::PointsPerSpan() << " points a degree of each span)");
    }
    if (aDrawing.CoarseCurves() > 0) {
        VELTO_LOG_WARNING ("DXF: the drawing's curves need more points than its size bounds; " << aDrawing.CoarseCurves()
                                                                                               << " curves get one chord per quarter turn");
    }
    if (aDrawing.BadSplines() > 0) {
        VELTO_LOG_ERROR ("DXF: " << aDrawing.BadSplines() << " SPLINE entities whose knots do not fit their degree and control points are left out");
    }
    if (anEmpty > 0) {
        VELTO_LOG_WARNING ("DXF: " << anEmpty << " embedded ACIS solids hold no data, nor does the drawing's ACDSDATA section for them");
    }
    return true;
}

bool DXF_ReaderImpl::ReadFile (std::istream& theStream)
{
    myDrawing.reset();
    myBlocks.clear();
    return readSolids (theStream, mySolids);
}

bool DXF_ReaderImpl::readSolids (std::istream& theStream, Solids& theSolids)
{
    theSolids = Solids();
    if (!theStream.good()) {
        return false;
    }
    const DXFRM_ACISExtractor anExtractor;
    for (std::string aText = anExtractor.Extract (theStream); !aText.empty() && !myProgressStatus.WasCanceled();
         aText = anExtractor.Extract (theStream)) {
        readSolid (aText.data(), aText.size(), theSolids);
    }
    return !theSolids.myReaders.empty();
}

bool DXF_ReaderImpl::readSolid (const char* theData, size_t theSize, Solids& theSolids)
{
    // The ACIS layer's tables are set up with the first solid found: most
    // drawings hold none, and need not pay for them.
    DXFBase_Helper::InitStatic();
    // Binary data of R2013 and later opens as the modeller of those
    // versions writes it; the records after are those of any SAB file, and
    // those of its versions past 21800 (22300 of R2018) are 21800's.
    static const char THE_ASM[] = "ASM BinaryFile4";
    const size_t      aSignature = sizeof (THE_ASM) - 1;
    std::string       anOwn;
    if (theSize >= aSignature + 4 && std::memcmp (theData, THE_ASM, aSignature) == 0) {
        anOwn.assign (theData, theSize);
        anOwn.replace (0, aSignature, "ACIS BinaryFile");
        int32_t aVersion = 0;
        for (int k = 3; k >= 0; --k) {
            aVersion = static_cast<int32_t> ((static_cast<uint32_t> (aVersion) << 8) | static_cast<unsigned char> (anOwn[aSignature + k]));
        }
        if (aVersion > 21800) {
            const uint32_t aKnown = 21800;
            for (int k = 0; k < 4; ++k) {
                anOwn[aSignature + k] = static_cast<char> ((aKnown >> (8 * k)) & 255);
            }
        }
        theData = anOwn.data();
    }
    std::unique_ptr<ACIS_Reader_Private> aReader (new ACIS_Reader_Private());
    handOver (*aReader, 1.0);
    bool isRead = false;
    try {
        isRead = aReader->ReadMemory (theData, theSize);
    } catch (const BaseError_UnsupportedVersion&) {
        // One solid of a version the reader does not take costs that
        // solid, not the drawing's other solids and faces.
        isRead = false;
    }
    if (!isRead) {
        VELTO_LOG_WARNING ("DXF: an embedded ACIS solid could not be read");
        return false;
    }
    // The data's own unit, as the ACIS reader took it.
    theSolids.myCoefficients.push_back (aReader->Parameters().Impl()->myLengthCoefficient);
    theSolids.myLayers.emplace_back();
    theSolids.myColours.push_back (DXFRM_Geometry::NoColour);
    theSolids.myReaders.push_back (std::move (aReader));
    return true;
}

bool DXF_ReaderImpl::transferSolids (Solids& theSolids, ModelData_Model& theModel, Layers* theLayers)
{
    bool isDone = false;
    for (size_t i = 0; i < theSolids.myReaders.size(); ++i) {
        handOver (*theSolids.myReaders[i], theSolids.myCoefficients[i]);
        if (!theLayers) {
            isDone = theSolids.myReaders[i]->TransferMember (theModel) || isDone;
            continue;
        }
        // The solid's parts take its entity's colour, where its own data
        // gives them none, and its entity's layer.
        ModelData_Model aRead;
        if (!theSolids.myReaders[i]->TransferMember (aRead)) {
            continue;
        }
        for (ModelData_Model::ElementIterator anIt (aRead); anIt.HasNext();) {
            ModelData_SceneGraphElement anElement = anIt.Next();
            theLayers->Solid (anElement, theSolids.myLayers[i], theSolids.myColours[i]);
            theModel.AddRoot (anElement);
            isDone = true;
        }
    }
    return isDone;
}

namespace DXF_ReaderImplTools {

//! theMatrix (3 rows of 4, lengths in millimetres) as a transformation of
//! the model: turns, moves and a scale the same along every axis, mirrored
//! or not. False for a matrix that scales its axes unequally or skews them.
bool Similarity (const double theMatrix[12], gp_Trsf& theTrsf)
{
    double aLengths[3];
    for (int c = 0; c < 3; ++c) {
        aLengths[c] = std::sqrt (theMatrix[c] * theMatrix[c] + theMatrix[4 + c] * theMatrix[4 + c] + theMatrix[8 + c] * theMatrix[8 + c]);
    }
    const double aLength = aLengths[0];
    for (int c = 0; c < 3; ++c) {
        if (std::abs (aLengths[c] - aLength) > 1e-9 * aLength) {
            return false;
        }
        const int    aNext = (c + 1) % 3;
        const double aDot  = theMatrix[c] * theMatrix[aNext] + theMatrix[4 + c] * theMatrix[4 + aNext] + theMatrix[8 + c] * theMatrix[8 + aNext];
        if (std::abs (aDot) > 1e-9 * aLength * aLength) {
            return false;
        }
    }
    theTrsf.SetValues (theMatrix[0], theMatrix[1], theMatrix[2], theMatrix[3], theMatrix[4], theMatrix[5], theMatrix[6], theMatrix[7],
                       theMatrix[8], theMatrix[9], theMatrix[10], theMatrix[11]);
    return true;
}

//! theSet's points moved by theGTrsf; a set of another kind is left out.
ModelData_PolyVertexSet Stretched (const ModelData_PolyVertexSet& theSet, const gp_GTrsf& theGTrsf)
{
    const auto aMoved = [&theGTrsf] (const ModelData_Point& thePoint) {
        gp_XYZ aPoint (thePoint.X(), thePoint.Y(), thePoint.Z());
        theGTrsf.Transforms (aPoint);
        return ModelData_Point (aPoint.X(), aPoint.Y(), aPoint.Z());
    };
    if (theSet.TypeId() == ModelData_IndexedTriangleSet::GetTypeId()) {
        const auto&                  aTriangles = static_cast<const ModelData_IndexedTriangleSet&> (theSet);
        std::vector<ModelData_Point> aPoints;
        std::vector<int>             anIndices;
        for (int f = 0; f < aTriangles.NumberOfFaces(); ++f) {
            for (int c = 0; c < 3; ++c) {
                anIndices.push_back (static_cast<int> (aPoints.size()));
                aPoints.push_back (aMoved (aTriangles.Coordinate (f, c)));
            }
        }
        ModelData_IndexedTriangleSet aCopy;
        aCopy.AddCoordinates (aPoints.data(), aPoints.size(), anIndices.data(), anIndices.size());
        return aCopy;
    }
    if (theSet.TypeId() == ModelData_PolyLineSet::GetTypeId()) {
        const auto&           aLines = static_cast<const ModelData_PolyLineSet&> (theSet);
        ModelData_PolyLineSet aCopy;
        for (int i = 0; i < aLines.NumberOfPolyLines(); ++i) {
            std::vector<ModelData_Point> aPoints;
            for (int j = 0; j < aLines.NumberOfVertices (i); ++j) {
                aPoints.push_back (aMoved (aLines.Coordinate (i, j)));
            }
            aCopy.AddPolyLine (aPoints.data(), aPoints.size());
        }
        return aCopy;
    }
    return ModelData_PolyVertexSet();
}

//! A copy of theElement whose solids and meshes are moved by theGTrsf,
//! the placements within it included: a transformation that scales the
//! axes unequally cannot be an instance's, and is applied to the shapes.
ModelData_SceneGraphElement Stretched (const ModelData_SceneGraphElement& theElement, const gp_GTrsf& theGTrsf)
{
    if (theElement.TypeId() == ModelData_Part::GetTypeId()) {
        const auto&                        aPart = static_cast<const ModelData_Part&> (theElement);
        ModelData_Part                     aCopy (aPart.Name());
        const ModelData_BRepRepresentation aBRep = aPart.BRepRepresentation();
        if (!aBRep.IsNull()) {
            try {
                BRepBuilderAPI_GTransform aTransform (aBRep.Get().ToOCC(), theGTrsf, true);
                if (aTransform.IsDone()) {
                    aCopy.AddRepresentation (ModelData_BRepRepresentation (aTransform.Shape()));
                }
            } catch (const Standard_Failure& anError) {
                VELTO_LOG_WARNING ("DXF: a solid of an unequally scaled insert could not be scaled (" << anError.GetMessageString() << "); it is left out");
            }
            return aCopy;
        }
        const ModelData_PolyRepresentation aPoly = aPart.PolyRepresentation (ModelData_RM_Any);
        if (!aPoly.IsNull()) {
            ModelData_PolyRepresentation aMoved (ModelData_BaseObject::initialized {});
            for (size_t i = 0; i < aPoly.Get().Size(); ++i) {
                const ModelData_PolyVertexSet aSet = Stretched (aPoly.Get().Element (i), theGTrsf);
                if (!aSet.IsNull()) {
                    aMoved.Add (aSet);
                }
            }
            aCopy.AddRepresentation (aMoved);
        }
        return aCopy;
    }
    if (theElement.TypeId() == ModelData_Assembly::GetTypeId()) {
        ModelData_Assembly aCopy (theElement.Name());
        for (ModelData_Model::ElementIterator anIt (theElement); anIt.HasNext();) {
            const auto& anInstance = static_cast<const ModelData_Instance&> (anIt.Next());
            gp_GTrsf    aGTrsf     = theGTrsf;
            if (anInstance.HasTransformation()) {
                aGTrsf.Multiply (gp_GTrsf (static_cast<const gp_Trsf&> (anInstance.Transformation())));
            }
            aCopy.AddInstance (Stretched (anInstance.Reference(), aGTrsf), anInstance.Name());
        }
        return aCopy;
    }
    return ModelData_SceneGraphElement();
}

} // namespace DXF_ReaderImplTools

void DXF_ReaderImpl::place (const DXFBase_Insert&             theInsert,
                            ModelData_Assembly&              theOwner,
                            std::vector<ModelData_Assembly>& theBuilt,
                            std::vector<char>&               theState,
                            bool&                            theIsSolid,
                            Layers&                          theLayers)
{
    if (theInsert.Block == DXFBase_Insert::NoBlock || myProgressStatus.WasCanceled()) {
        return;
    }
    const size_t                anIndex = theInsert.Block;
    const DXFRM_Drawing::Block& aSource = myDrawing->Blocks()[anIndex];
    if (!theState[anIndex]) {
        // Once per block, however many inserts place it: its solids and
        // faces, then the blocks it inserts, each placed in it.
        theState[anIndex] = 1;
        ModelData_Assembly anAssembly (Base_UTF16String (aSource.Name.c_str()));
        Block&             aBlock = myBlocks[anIndex];
        if (aBlock.myIsRead) {
            ModelData_Model aRead;
            theIsSolid = transferSolids (aBlock.mySolids, aRead, &theLayers) || theIsSolid;
            for (ModelData_Model::ElementIterator anIt (aRead); anIt.HasNext();) {
                anAssembly.AddInstance (anIt.Next());
            }
            for (const ModelData_Part& aPart : theLayers.Parts (aSource.Geometry)) {
                anAssembly.AddInstance (aPart);
            }
        }
        for (const DXFBase_Insert& aNested : aSource.Inserts) {
            place (aNested, anAssembly, theBuilt, theState, theIsSolid, theLayers);
        }
        theBuilt[anIndex] = anAssembly;
    }
    const ModelData_Assembly& aPlaced = theBuilt[anIndex];
    if (aPlaced.NumberOfInstances() == 0) {
        return;
    }
    // The placement of one copy of the insert, in millimetres.
    const auto aCopy = [&] (size_t theColumn, size_t theRow, double theMatrix[12]) {
        if (!aSource.IsFinite || !theInsert.Matrix (aSource.Base, theMatrix, theColumn, theRow)) {
            return false;
        }
        for (int r = 0; r < 3; ++r) {
            theMatrix[4 * r + 3] *= myMillimetres;
        }
        return std::all_of (theMatrix, theMatrix + 12, [] (double theValue) { return std::isfinite (theValue); });
    };
    // A placement moves linearly from copy to copy: when the copies at the
    // corners of an array are placed, so are those between them.
    const size_t aColumns = theInsert.Columns, aRows = theInsert.Rows;
    double       aMatrix[12] = {};
    if (!aCopy (0, 0, aMatrix) || !aCopy (aColumns - 1, 0, aMatrix) || !aCopy (0, aRows - 1, aMatrix) || !aCopy (aColumns - 1, aRows - 1, aMatrix)) {
        VELTO_LOG_WARNING ("DXF: the insert of block \"" << aSource.Name.c_str() << "\" on line " << theInsert.Line
                                                           << " places nothing (a scale of zero, or a value that is not a finite number "
                                                              "or too large); it is left out");
        return;
    }
    const Base_UTF16String aName (aSource.Name.c_str());
    for (size_t aRow = 0; aRow < aRows; ++aRow) {
        for (size_t aColumn = 0; aColumn < aColumns && !myProgressStatus.WasCanceled(); ++aColumn) {
            if (!aCopy (aColumn, aRow, aMatrix)) {
                continue;
            }
            gp_Trsf aTrsf;
            if (DXF_ReaderImplTools::Similarity (aMatrix, aTrsf)) {
                theLayers.Colour (theOwner.AddInstance (aPlaced, ModelData_Transformation (aTrsf), aName), theInsert.Colour);
                continue;
            }
            // Unequal scales: a copy of the block with its shapes scaled.
            gp_GTrsf aGTrsf;
            for (int r = 0; r < 3; ++r) {
                for (int c = 0; c < 3; ++c) {
                    aGTrsf.SetValue (r + 1, c + 1, aMatrix[4 * r + c]);
                }
            }
            aGTrsf.SetTranslationPart (gp_XYZ (aMatrix[3], aMatrix[7], aMatrix[11]));
            theLayers.Colour (theOwner.AddInstance (DXF_ReaderImplTools::Stretched (aPlaced, aGTrsf), aName), theInsert.Colour);
        }
    }
}

bool DXF_ReaderImpl::Transfer (ModelData_Model& theModel)
{
    if (!myDrawing) {
        // A stream gives the solids alone.
        const bool isSolid = transferSolids (mySolids, theModel);
        if (isSolid) {
            ModelG_ReaderHelper::FinalizeImport (theModel, *myParameters.Impl(), myProgressStatus);
        }
        return isSolid;
    }
    // The import's last step runs over the whole model: once after the last
    // solid, not once per solid (a drawing of thousands of solids).
    Layers aLayers (*myDrawing, myMillimetres);
    bool   isSolid = transferSolids (mySolids, theModel, &aLayers);
    bool   isDone  = isSolid;
    if (!myDrawing->Model().Inserts.empty()) {
        // One assembly per block, shared by the instances that place it.
        std::vector<ModelData_Assembly> aBuilt (myBlocks.size());
        std::vector<char>               aState (myBlocks.size(), 0);
        ModelData_Assembly              aModelSpace (Base_UTF16String ("INSERT"));
        for (const DXFBase_Insert& anInsert : myDrawing->Model().Inserts) {
            place (anInsert, aModelSpace, aBuilt, aState, isSolid, aLayers);
        }
        if (aModelSpace.NumberOfInstances() > 0) {
            theModel.AddRoot (aModelSpace);
            isDone = true;
        }
    }
    if (isSolid) {
        ModelG_ReaderHelper::FinalizeImport (theModel, *myParameters.Impl(), myProgressStatus);
    }
    for (const ModelData_Part& aPart : aLayers.Parts (myDrawing->Model().Geometry)) {
        theModel.AddRoot (aPart);
        isDone = true;
    }
    aLayers.AddTo (theModel);
    return isDone;
}

} // namespace internal
} // namespace velto
