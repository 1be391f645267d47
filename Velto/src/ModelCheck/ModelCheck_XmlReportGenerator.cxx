/*
 * Builds an XML document from the results of a model check or a shape check and writes it to a
 * file on request. Generate() fills a new document and stores it at the end; Dump() writes the
 * stored one, so Generate() has to come first. The report on a shape gives each listed problem an
 * id in its main pass, and the optional sections by level and by shape refer back to those ids.
 * Small helpers create the elements, counts and names for both reports.
 */
#include <ModelCheck_XmlReportGenerator.hxx>
#include <ModelCheck_XmlReportGeneratorImpl.hxx>

#include <Algo_ShapeContents.hxx>
#include <Base_UTF16String.hxx>
#include <ModelCheck_BRepChecker.hxx>
#include <ModelCheck_BRepCheckerImpl.hxx>
#include <ModelCheck_ModelChecker.hxx>
#include <ModelCheck_Result.hxx>
#include <ModelCheck_StringMaker.hxx>
#include <ModelCheck_XmlReportProblemVisitor.hxx>
#include <ModelCheck_XmlReportText.hxx>
#include <ModelCheck_XmlReportToolVisitor.hxx>
#include <ModelData_XmlFormatHelper.hxx>

#include <LDOM_Document.hxx>

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace velto {
namespace internal {

namespace {

typedef ModelData_XmlFormatHelper ModelCheck_XmlReportGenerator_X;
typedef ModelCheck_XmlReportText  ModelCheck_XmlReportGenerator_T;

// The order of this table is the order of the levels in both reports. A level left out of it would
// appear in neither the summary nor the section by level.
const ModelCheck_ErrorLevel THE_ModelCheck_XmlReportGenerator_Levels[] = {
    ModelCheck_ErrorLevel::Error, ModelCheck_ErrorLevel::Warning1, ModelCheck_ErrorLevel::Warning2,
    ModelCheck_ErrorLevel::Warning3, ModelCheck_ErrorLevel::Warning4
};

//! A new document with the report's root.
LDOM_Document ModelCheck_XmlReportGenerator_NewDocument()
{
    LDOM_Document aDocument = LDOM_Document::createDocument (ModelCheck_XmlReportGenerator_X::DocumentString());
    LDOM_Element  aRoot = aDocument.getDocumentElement();
    aRoot.setAttribute (ModelCheck_XmlReportGenerator_X::FormatString(),
                        ModelCheck_XmlReportGenerator_T::Word ("CAD Tornavell Model Validity Report"));
    ModelCheck_XmlReportGenerator_X::PasteTo (aRoot, ModelCheck_XmlReportGenerator_X::VersionString(), 100);
    return aDocument;
}

LDOM_Element ModelCheck_XmlReportGenerator_Append (LDOM_Document& theDocument, LDOM_Element& theParent, const char* theName)
{
    // The element belongs to the document, and the returned object is a handle to the same node:
    // callers can go on filling it after it has been attached.
    LDOM_Element anElement = theDocument.createElement (ModelCheck_XmlReportGenerator_T::Word (theName));
    theParent.appendChild (anElement);
    return anElement;
}

void ModelCheck_XmlReportGenerator_Count (LDOM_Element& theElement, unsigned long theCount)
{
    ModelCheck_XmlReportGenerator_X::PasteTo (theElement, ModelCheck_XmlReportGenerator_T::Word ("count"), theCount);
}

//! A record's objects by name, "/" between them.
ModelCheck_XmlReportText::StringType ModelCheck_XmlReportGenerator_Path (const ModelCheck_Result::Key& theKey)
{
    std::string aText;
    for (const ModelData_BaseObject& anObject : theKey) {
        const Base_UTF16String aName = anObject.Name();
        // A nameless object still adds text, so aText is empty only before the first object. Names
        // "A", "" and "B" give "A/N5velto20ModelData_BaseObjectE/B".
        aText += aText.empty() ? "" : "/";
        // The run-time name of the base object class stands for a nameless object.
        aText += aName.IsEmpty() ? std::string ("N5velto20ModelData_BaseObjectE") : std::string (aName.ToUTF8().Data());
    }
    return ModelCheck_XmlReportText::Printable (aText);
}

// The text becomes an element name in the details, so a change here changes the report's format.
const char* ModelCheck_XmlReportGenerator_CodeName (ModelCheck_ErrorCode theCode)
{
    switch (theCode) {
        case ModelCheck_ErrorCode::InvalidRootType: return "InvalidRootType";
        case ModelCheck_ErrorCode::InvalidAttributeType: return "InvalidAttributeType";
        case ModelCheck_ErrorCode::InvalidChildType: return "InvalidChildType";
        case ModelCheck_ErrorCode::InvalidOccurence: return "InvalidOccurence";
        case ModelCheck_ErrorCode::EmptyContent: return "EmptyContent";
        case ModelCheck_ErrorCode::InvalidRepresentation: return "InvalidRepresentation";
        default: return "Undefined";
    }
}

// Writes an element for each type even when its count is 0, so the set of elements does not depend
// on the shape. A null shape gives zeros throughout.
void ModelCheck_XmlReportGenerator_ShapeContents (LDOM_Document& theDocument, LDOM_Element& theRoot, const TopoDS_Shape& theShape)
{
    LDOM_Element       aContents = ModelCheck_XmlReportGenerator_Append (theDocument, theRoot, "shape-contents");
    LDOM_Element       aTopology = ModelCheck_XmlReportGenerator_Append (theDocument, aContents, "topology");
    LDOM_Element       aSurfaces = ModelCheck_XmlReportGenerator_Append (theDocument, aContents, "surfaces");
    LDOM_Element       aCurves = ModelCheck_XmlReportGenerator_Append (theDocument, aContents, "curves");
    Algo_ShapeContents aCounter (theShape);
    // The bounds of the three loops are the numeric ranges of the enumerations, written out by
    // hand: a type added beyond them would not be listed until its bound is raised.
    for (int i = 1; i <= 7; ++i) {
        const auto   aType = static_cast<ModelData_ShapeType> (i);
        LDOM_Element aChild = ModelCheck_XmlReportGenerator_Append (theDocument, aTopology, ModelCheck_StringMaker::ShapeType (aType, true).c_str());
        ModelCheck_XmlReportGenerator_Count (aChild, static_cast<unsigned long> (theShape.IsNull() ? 0 : aCounter.NumberOf (aType)));
    }
    // Unlike the shape types above, which start at 1, surface and curve types are counted from 0.
    for (int i = 0; i <= 10; ++i) {
        const auto   aType = static_cast<ModelData_SurfaceType> (i);
        LDOM_Element aChild = ModelCheck_XmlReportGenerator_Append (theDocument, aSurfaces, ModelCheck_StringMaker::SurfaceType (aType, true).c_str());
        ModelCheck_XmlReportGenerator_Count (aChild, static_cast<unsigned long> (theShape.IsNull() ? 0 : aCounter.NumberOf (aType)));
    }
    for (int i = 0; i <= 8; ++i) {
        const auto   aType = static_cast<ModelData_CurveType> (i);
        LDOM_Element aChild = ModelCheck_XmlReportGenerator_Append (theDocument, aCurves, ModelCheck_StringMaker::CurveType (aType, true).c_str());
        ModelCheck_XmlReportGenerator_Count (aChild, static_cast<unsigned long> (theShape.IsNull() ? 0 : aCounter.NumberOf (aType)));
    }
}

} // namespace

} // namespace internal

ModelCheck_XmlReportGenerator::ModelCheck_XmlReportGenerator (const TCollection_ExtendedString& theFileName)
    : myImpl (std::make_shared<internal::ModelCheck_XmlReportGeneratorImpl>())
{
    // The name is just kept; no file is touched before Dump().
    myImpl->myFileName = theFileName;
}

ModelCheck_XmlReportGenerator::ModelCheck_XmlReportGenerator (const char* theFileName)
    : myImpl (std::make_shared<internal::ModelCheck_XmlReportGeneratorImpl>())
{
    // Decoded as UTF-8: one character per byte would name another file.
    myImpl->myFileName = TCollection_ExtendedString (theFileName ? theFileName : "", true);
}

// The mask is a sum of bits: 1 adds the shape contents, 2 the tools, 4 the section by level and 8
// the section by shape. Mask 5 gives contents and levels. It is read when Generate() runs on a
// shape checker, so it must be set before that; the report on a model ignores it.
void ModelCheck_XmlReportGenerator::SetBRepCheckerMode (int theMask)
{
    myImpl->myMask = theMask;
}

// The summary lists the five levels with their counts, zeros included; the details hold only
// levels with a positive count, divided by error code and then by record.
bool ModelCheck_XmlReportGenerator::Generate (const ModelCheck_ModelChecker& theChecker)
{
    using namespace internal;
    LDOM_Document            aDocument = ModelCheck_XmlReportGenerator_NewDocument();
    LDOM_Element             aRoot = aDocument.getDocumentElement();
    LDOM_Element             aSummary = aDocument.createElement (ModelCheck_XmlReportGenerator_T::Word ("Summary"));
    LDOM_Element             aDetails = aDocument.createElement (ModelCheck_XmlReportGenerator_T::Word ("Details"));
    const ModelCheck_Result& aResult = *theChecker.Result();
    for (ModelCheck_ErrorLevel aLevel : THE_ModelCheck_XmlReportGenerator_Levels) {
        // Level names as they stand: this report does not style them.
        const ModelCheck_StringMaker::StringType aName = ModelCheck_StringMaker::ProblemLevel (aLevel, false);
        const int    aCount = theChecker.NumberOfErrors (aLevel);
        LDOM_Element aSummaryLevel = ModelCheck_XmlReportGenerator_Append (aDocument, aSummary, aName.c_str());
        ModelCheck_XmlReportGenerator_X::PasteTo (aSummaryLevel, ModelCheck_XmlReportGenerator_T::Word ("count"), aCount);
        if (aCount <= 0) {
            continue;
        }
        LDOM_Element aDetailsLevel = ModelCheck_XmlReportGenerator_Append (aDocument, aDetails, aName.c_str());
        // Walks the error codes by number. A code added outside this range is not reported, and
        // one inside it without a case in ModelCheck_XmlReportGenerator_CodeName appears as
        // "Undefined".
        for (int aValue = 101; aValue <= 106; ++aValue) {
            const auto aCode = static_cast<ModelCheck_ErrorCode> (aValue);
            // Codes without records get no element, unlike levels in the summary.
            if (!aResult.HasRecords (aLevel, aCode)) {
                continue;
            }
            const ModelCheck_Result::RecordList& aRecords = aResult.Records (aLevel, aCode);
            LDOM_Element anEntry = ModelCheck_XmlReportGenerator_Append (aDocument, aDetailsLevel, ModelCheck_XmlReportGenerator_CodeName (aCode));
            ModelCheck_XmlReportGenerator_Count (anEntry, static_cast<unsigned long> (aRecords.size()));
            for (const ModelCheck_Result::Key& aKey : aRecords) {
                LDOM_Element anObject = ModelCheck_XmlReportGenerator_Append (aDocument, anEntry, "object");
                ModelCheck_XmlReportGenerator_X::PasteTo (anObject, ModelCheck_XmlReportGenerator_T::Word ("name"),
                                                          ModelCheck_XmlReportGenerator_Path (aKey));
            }
        }
    }
    // The order of these two calls puts the summary before the details, although both were filled
    // in the same loop.
    aRoot.appendChild (aSummary);
    aRoot.appendChild (aDetails);
    // Replaces the result of an earlier run; Dump() writes the latest document.
    myImpl->myDocument = aDocument;
    return true;
}

// The sections follow in a fixed order: contents, tools, problematic shapes, problems, by level,
// by shape. The two in the middle are written whatever the mask, because the last two refer to
// their ids.
bool ModelCheck_XmlReportGenerator::Generate (const ModelCheck_BRepChecker& theChecker)
{
    using namespace internal;
    LDOM_Document aDocument = ModelCheck_XmlReportGenerator_NewDocument();
    LDOM_Element  aRoot = aDocument.getDocumentElement();
    const int     aMask = myImpl->myMask;
    if (aMask & 1) {
        ModelCheck_XmlReportGenerator_ShapeContents (aDocument, aRoot, theChecker.Shape());
    }
    if (aMask & 2) {
        LDOM_Element aTools = ModelCheck_XmlReportGenerator_Append (aDocument, aRoot, "tools");
        for (const auto& aTool : theChecker.Impl()->Tools()) {
            LDOM_Element anElement = ModelCheck_XmlReportGenerator_Append (aDocument, aTools, "tool");
            // The tool calls back the Visit overload for its own type, and the visitor describes
            // it in anElement.
            aTool->Accept (ModelCheck_XmlReportToolVisitor (anElement));
        }
    }

    // Both lists are filled in one pass over the shapes and attached afterwards, which keeps them
    // as separate sections.
    LDOM_Element aShapes = aDocument.createElement (ModelCheck_XmlReportGenerator_T::Word ("problematic-shapes"));
    LDOM_Element aProblems = aDocument.createElement (ModelCheck_XmlReportGenerator_T::Word ("problems"));
    // Finds a problem's id by its address, so the later sections can point to it without writing
    // the problem again.
    std::map<const ModelCheck_BaseProblem*, std::string> anIds;
    const std::vector<TopoDS_Shape>                      aProblematic = theChecker.ProblematicShapes();
    unsigned long                                        aTotal = 0;
    for (const TopoDS_Shape& aShape : aProblematic) {
        const size_t aShapeId = theChecker.FindID (aShape);
        LDOM_Element aShapeElement = ModelCheck_XmlReportGenerator_Append (aDocument, aShapes, "shape");
        ModelCheck_XmlReportGenerator_X::PasteTo (aShapeElement, ModelCheck_XmlReportGenerator_T::Word ("id"), static_cast<unsigned long> (aShapeId));
        ModelCheck_XmlReportGenerator_X::PasteTo (aShapeElement, ModelCheck_XmlReportGenerator_T::Word ("type"),
                                                  ModelCheck_StringMaker::ShapeType (aShape.ShapeType(), true));
        size_t k = 0;
        for (const auto& aProblem : theChecker.Problems (aShape)) {
            // The id joins the shape's id and the problem's place in that shape's list, counted
            // from 1: the second problem of shape 12 is "12_2".
            const std::string anId = std::to_string (aShapeId) + "_" + std::to_string (++k);
            // emplace keeps an existing entry: a problem object listed under two shapes would be
            // referred to by the id from the first.
            anIds.emplace (aProblem.get(), anId);
            LDOM_Element anElement = ModelCheck_XmlReportGenerator_Append (aDocument, aProblems, "problem");
            ModelCheck_XmlReportGenerator_X::PasteTo (anElement, ModelCheck_XmlReportGenerator_T::Word ("id"),
                                                      ModelCheck_XmlReportText::StringType (anId.c_str()));
            ModelCheck_XmlReportGenerator_X::PasteTo (anElement, ModelCheck_XmlReportGenerator_T::Word ("type"),
                                                      ModelCheck_StringMaker::ProblemType (aProblem->Type(), true));
            // The visitor adds what is particular to the problem's type, after the attributes
            // common to all types.
            aProblem->Accept (ModelCheck_XmlReportProblemVisitor (aDocument, anElement, theChecker));
        }
        // Adds the checker's own tally for the shape, not the number k of elements written above.
        aTotal += static_cast<unsigned long> (theChecker.NumberOfProblems (aShape));
    }
    ModelCheck_XmlReportGenerator_Count (aShapes, static_cast<unsigned long> (aProblematic.size()));
    aRoot.appendChild (aShapes);
    ModelCheck_XmlReportGenerator_Count (aProblems, aTotal);
    aRoot.appendChild (aProblems);

    if (aMask & 4) {
        LDOM_Element aByLevel = ModelCheck_XmlReportGenerator_Append (aDocument, aRoot, "by-level");
        for (ModelCheck_ErrorLevel aLevel : THE_ModelCheck_XmlReportGenerator_Levels) {
            LDOM_Element aLevelElement =
                ModelCheck_XmlReportGenerator_Append (aDocument, aByLevel, ModelCheck_StringMaker::ProblemLevel (aLevel, true).c_str());
            ModelCheck_XmlReportGenerator_Count (aLevelElement, static_cast<unsigned long> (theChecker.NumberOfProblems (aLevel)));
            // The entries are sorted by problem type; the value of an entry is a pair of shape and
            // problem.
            const ModelCheck_BRepChecker::ProblemsByType& anEntries = theChecker.Problems (aLevel);
            for (auto aGroup = anEntries.begin(); aGroup != anEntries.end();) {
                // upper_bound gives the first entry of the next type, so the range from aGroup to
                // aGroupEnd is one type and its length is the count.
                const auto   aGroupEnd = anEntries.upper_bound (aGroup->first);
                LDOM_Element aTypeElement = ModelCheck_XmlReportGenerator_Append (
                    aDocument, aLevelElement, ModelCheck_StringMaker::ProblemType (aGroup->first, true).c_str());
                ModelCheck_XmlReportGenerator_Count (aTypeElement, static_cast<unsigned long> (std::distance (aGroup, aGroupEnd)));
                // Within a type, neighbouring entries of the same shape are merged into one
                // element. With shapes 3, 3, 5 and ids 3_1, 3_2, 5_1 the result is one element for
                // shape 3 with two ids and one for shape 5. Entries of a shape that are not
                // adjacent would give separate elements.
                for (auto aRun = aGroup; aRun != aGroupEnd;) {
                    std::vector<std::string> aRunIds;
                    auto                     anIt = aRun;
                    // The first entry is compared with itself and so always accepted: anIt moves
                    // at least one step, and the outer loop ends.
                    for (; anIt != aGroupEnd && anIt->second.first.IsSame (aRun->second.first); ++anIt) {
                        // The lookup relies on the main pass having recorded this problem;
                        // operator[] would insert an empty id for an unknown address.
                        aRunIds.push_back (anIds[anIt->second.second.get()]);
                    }
                    LDOM_Element aShapeElement = ModelCheck_XmlReportGenerator_Append (aDocument, aTypeElement, "shape");
                    ModelCheck_XmlReportGenerator_X::PasteTo (aShapeElement, ModelCheck_XmlReportGenerator_T::Word ("shape-id"),
                                                              static_cast<unsigned long> (theChecker.FindID (aRun->second.first)));
                    ModelCheck_XmlReportText::SetIds (aShapeElement, "problem-ids", aRunIds);
                    aRun = anIt;
                }
                aGroup = aGroupEnd;
            }
        }
    }
    if (aMask & 8) {
        LDOM_Element aByShape = ModelCheck_XmlReportGenerator_Append (aDocument, aRoot, "by-shape");
        // Uses the same list as the main pass, so the shapes come in the same order as under
        // "problematic-shapes".
        for (const TopoDS_Shape& aShape : aProblematic) {
            std::vector<std::string> aShapeIds;
            for (const auto& aProblem : theChecker.Problems (aShape)) {
                aShapeIds.push_back (anIds[aProblem.get()]);
            }
            LDOM_Element aShapeElement = ModelCheck_XmlReportGenerator_Append (aDocument, aByShape, "shape");
            ModelCheck_XmlReportGenerator_X::PasteTo (aShapeElement, ModelCheck_XmlReportGenerator_T::Word ("shape-id"),
                                                      static_cast<unsigned long> (theChecker.FindID (aShape)));
            ModelCheck_XmlReportText::SetIds (aShapeElement, "problem-ids", aShapeIds);
        }
    }
    myImpl->myDocument = aDocument;
    return true;
}

// Can be called again to write the same document once more, as it leaves the stored document in
// place.
bool ModelCheck_XmlReportGenerator::Dump()
{
    // Nothing has been generated yet: return before opening, so that no file is touched.
    if (myImpl->myDocument.isNull()) {
        return false;
    }
    internal::ModelData_XmlFormatHelper::FileWrapper aFile;
    if (!aFile.OpenFile (Base_UTF16String (myImpl->myFileName))) {
        return false;
    }
    // A full disk or a vanished folder is a failed report, not a written one.
    return aFile.WriteToFile (myImpl->myDocument);
}

} // namespace velto
