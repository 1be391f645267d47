/*
 * Turns the kernel's model of a file into a map from directory number to a flat list of named
 * tokens. DumpKernelModel walks the model, skips the kinds that the kit's table lacks, and gives
 * each remaining entity a KernelDumper with a token list of its own, which Header fills first and
 * Fields continues. References are written as directory numbers, so dumps can be compared without
 * sharing objects. KernelForm supplies the form to the header, the table lookup and the counts,
 * which keeps the three in agreement.
 */
#ifndef _IGESTest_Occt_HeaderFile
#define _IGESTest_Occt_HeaderFile

// The geometry kernel's own IGES reading as an oracle: its model read from
// the same file, dumped into the same tokens as IGESTest::DumpEntity, for
// the entity classes that the shared test files hold.

#include <IGESTest.hxx>

#include <IGESRM_ParserHelper.hxx>

#include <IFSelect_ReturnStatus.hxx>
#include <IGESBasic_Group.hxx>
#include <IGESBasic_SubfigureDef.hxx>
#include <IGESControl_Reader.hxx>
#include <IGESData_GlobalSection.hxx>
#include <IGESData_IGESEntity.hxx>
#include <IGESData_IGESModel.hxx>
#include <IGESData_LevelListEntity.hxx>
#include <IGESGeom_BSplineCurve.hxx>
#include <IGESGeom_BSplineSurface.hxx>
#include <IGESGeom_CircularArc.hxx>
#include <IGESGeom_CompositeCurve.hxx>
#include <IGESGeom_CurveOnSurface.hxx>
#include <IGESGeom_Direction.hxx>
#include <IGESGeom_Line.hxx>
#include <IGESGeom_Plane.hxx>
#include <IGESGeom_Point.hxx>
#include <IGESGeom_SurfaceOfRevolution.hxx>
#include <IGESGeom_TransformationMatrix.hxx>
#include <IGESGeom_TrimmedSurface.hxx>
#include <IGESGraph_Color.hxx>
#include <Interface_EntityIterator.hxx>
#include <IGESSolid_EdgeList.hxx>
#include <IGESSolid_Face.hxx>
#include <IGESSolid_Loop.hxx>
#include <IGESSolid_ManifoldSolid.hxx>
#include <IGESSolid_PlaneSurface.hxx>
#include <IGESSolid_Shell.hxx>
#include <IGESSolid_VertexList.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_PrinterOStream.hxx>
#include <TCollection_HAsciiString.hxx>

#include <map>
#include <set>

namespace IGESTest {

// Takes the stream printers off the default messenger, which the whole process shares, and does
// not put them back. A second call finds none to remove, so it can run before each read.
inline void SilenceKernel()
{
    Message::DefaultMessenger()->RemovePrinters (STANDARD_TYPE (Message_PrinterOStream));
}

//! The kernel's model of the file at thePath, or null. The reader keeps
//! the model's entities: it lives as long as the caller's copy.
inline Handle(IGESData_IGESModel) ReadWithKernel (const std::string& thePath, IGESControl_Reader& theReader)
{
    SilenceKernel();
    // Any status other than IFSelect_RetDone, a void result included, ends in the null handle.
    // Callers must test for it, because DumpKernelModel and CountByKind dereference the model at
    // once.
    if (theReader.ReadFile (thePath.c_str()) != IFSelect_RetDone) {
        return Handle(IGESData_IGESModel)();
    }
    return theReader.IGESModel();
}

//! The form number of a kernel entity; the kernel keeps a line's form as
//! its infinite status and reports form 0.
inline int KernelForm (const Handle(IGESData_IGESEntity)& theEntity)
{
    // DownCast gives a null handle for other classes, so only lines take this path. A line of
    // infinite status 1 gets the table key 100 * 110 + 1 = 11001.
    if (Handle(IGESGeom_Line) aLine = Handle(IGESGeom_Line)::DownCast (theEntity)) {
        return aLine->Infinite();
    }
    return theEntity->FormNumber();
}

//! Builds the tokens of one kernel entity in the order of DumpEntity.
class KernelDumper
{
public:
    // The token list is held by reference and only appended to, so it must outlive the dumper.
    // Array elements share one name, and only the order of the calls tells them apart.
    KernelDumper (const Handle(IGESData_IGESModel)& theModel, Tokens& theOut) : myModel (theModel), myOut (theOut) {}

    void Int (const char* theName, long long theValue) { myOut.push_back (Token::MakeInt (theName, theValue)); }
    void Real (const char* theName, double theValue) { myOut.push_back (Token::MakeReal (theName, theValue)); }
    void Point (const char* theName, const gp_XYZ& theValue)
    {
        Real (theName, theValue.X());
        Real (theName, theValue.Y());
        Real (theName, theValue.Z());
    }
    void Point2d (const char* theName, const gp_XY& theValue)
    {
        Real (theName, theValue.X());
        Real (theName, theValue.Y());
    }
    // DNum turns the kernel's entity number n into the directory number 2n - 1, so the third
    // entity is written as 5. Zero means no reference: a null handle and an object that is not an
    // IGES entity both end there.
    void Ref (const char* theName, const Handle(Standard_Transient)& theEntity)
    {
        Handle(IGESData_IGESEntity) anEntity = Handle(IGESData_IGESEntity)::DownCast (theEntity);
        Int (theName, anEntity.IsNull() ? 0 : myModel->DNum (anEntity));
    }
    // Four knots give knots.size = 4 ahead of the values, so an empty list still leaves a token.
    // The joined string is a temporary that lives until the statement ends, long enough for Int to
    // read it.
    void Size (const char* theName, int theValue) { Int ((std::string (theName) + ".size").c_str(), theValue); }

    void Header (const Handle(IGESData_IGESEntity)& theEntity)
    {
        Int ("type", theEntity->TypeNumber());
        Int ("form", KernelForm (theEntity));
        // One signed token covers both ways of giving a level: level 4 gives 4, while a level list
        // at entry 5 gives its negated directory number, -5.
        Int ("level", theEntity->LevelList().IsNull() ? theEntity->Level() : -myModel->DNum (theEntity->LevelList()));
        Ref ("transformation", theEntity->HasTransf() ? Handle(Standard_Transient) (theEntity->Transf()) : Handle(Standard_Transient)());
        Int ("blank", theEntity->BlankStatus());
        Int ("subordinate", theEntity->SubordinateStatus());
        Int ("use", theEntity->UseFlag());
        Int ("hierarchy", theEntity->HierarchyStatus());
        Handle(IGESGraph_Color) aColor = Handle(IGESGraph_Color)::DownCast (theEntity->Color());
        // Same sign rule as for the level: a colour definition at entry 19 gives -19, colour
        // number 3 gives 3. A rank of zero or below without a definition becomes 0.
        Int ("color", !aColor.IsNull() ? -myModel->DNum (aColor) : (theEntity->RankColor() > 0 ? theEntity->RankColor() : 0));
        std::string aLabel;
        if (theEntity->HasShortLabel()) {
            for (const char* p = theEntity->ShortLabel()->ToCString(); *p; ++p) {
                // Directory labels are padded with blanks to a fixed width, so white space is
                // dropped. The cast is needed because isspace is undefined for a negative char
                // value.
                if (!isspace (static_cast<unsigned char> (*p))) {
                    aLabel.push_back (*p);
                }
            }
            // The subscript follows without a separator: S116 with subscript 17 reads S11617. A
            // subscript of 0 counts as none, and one without a label is dropped.
            if (!aLabel.empty() && theEntity->HasSubScriptNumber() && theEntity->SubScriptNumber() != 0) {
                aLabel += std::to_string (theEntity->SubScriptNumber());
            }
        }
        myOut.push_back (Token::MakeText ("label", aLabel));
        Handle(IGESData_IGESEntity) aName;
        std::vector<Handle(IGESData_IGESEntity)> aProperties;
        for (Interface_EntityIterator anIter = theEntity->Properties(); anIter.More(); anIter.Next()) {
            Handle(IGESData_IGESEntity) aProperty = Handle(IGESData_IGESEntity)::DownCast (anIter.Value());
            if (aProperty.IsNull() || aProperty->TypeNumber() != 406) {
                continue;
            }
            // Of the properties only forms 15 and 27 leave a trace. If several names are attached,
            // the last one visited wins.
            if (aProperty->FormNumber() == 15) {
                aName = aProperty;
            } else if (aProperty->FormNumber() == 27) {
                aProperties.push_back (aProperty);
            }
        }
        Ref ("name", aName);
        // The count is known only after the loop, which is why the form 27 handles are collected
        // first and written here.
        Size ("properties", static_cast<int> (aProperties.size()));
        for (const Handle(IGESData_IGESEntity)& aProperty : aProperties) {
            Ref ("properties", aProperty);
        }
    }

    //! The class fields; false for a class the dump does not know.
    bool Fields (const Handle(IGESData_IGESEntity)& theEntity)
    {
        // A failed DownCast gives a null handle and moves on to the next test, so the first
        // matching class decides. Token names and their order within a branch have to follow
        // DumpEntity, including the counts written before the lists.
        if (Handle(IGESGeom_CircularArc) e = Handle(IGESGeom_CircularArc)::DownCast (theEntity)) {
            Real ("zDisplacement", e->ZPlane());
            // These are the stored plane coordinates, with the transformation not applied; the
            // matrix shows up only as the reference in the header.
            Point2d ("center", e->Center().XY());
            Point2d ("startPoint", e->StartPoint().XY());
            Point2d ("endPoint", e->EndPoint().XY());
        } else if (Handle(IGESGeom_CompositeCurve) e = Handle(IGESGeom_CompositeCurve)::DownCast (theEntity)) {
            Size ("curves", e->NbCurves());
            for (int i = 1; i <= e->NbCurves(); ++i) {
                Ref ("curves", e->Curve (i));
            }
        } else if (Handle(IGESGeom_Plane) e = Handle(IGESGeom_Plane)::DownCast (theEntity)) {
            double a = 0.0, b = 0.0, c = 0.0, d = 0.0;
            e->Equation (a, b, c, d);
            Real ("coefficients", a);
            Real ("coefficients", b);
            Real ("coefficients", c);
            Real ("coefficients", d);
            Ref ("boundingCurve", e->BoundingCurve());
        } else if (Handle(IGESGeom_Line) e = Handle(IGESGeom_Line)::DownCast (theEntity)) {
            Point ("startPoint", e->StartPoint().XYZ());
            Point ("endPoint", e->EndPoint().XYZ());
        } else if (Handle(IGESGeom_Point) e = Handle(IGESGeom_Point)::DownCast (theEntity)) {
            Point ("point", e->Value().XYZ());
            Ref ("displaySymbol", e->DisplaySymbol());
        } else if (Handle(IGESGeom_SurfaceOfRevolution) e = Handle(IGESGeom_SurfaceOfRevolution)::DownCast (theEntity)) {
            Ref ("axisLine", e->AxisOfRevolution());
            Ref ("generatrix", e->Generatrix());
            Real ("startAngle", e->StartAngle());
            Real ("terminateAngle", e->EndAngle());
        } else if (Handle(IGESGeom_Direction) e = Handle(IGESGeom_Direction)::DownCast (theEntity)) {
            Point ("direction", e->Value().XYZ());
        } else if (Handle(IGESGeom_TransformationMatrix) e = Handle(IGESGeom_TransformationMatrix)::DownCast (theEntity)) {
            // Row by row, with the translation in column 4: in 1,0,0,1, 0,1,0,2, 0,0,1,3 the
            // fourth, eighth and twelfth values move a point by (1, 2, 3).
            for (int i = 1; i <= 3; ++i) {
                for (int j = 1; j <= 4; ++j) {
                    Real ("matrix", e->Data (i, j));
                }
            }
        } else if (Handle(IGESGeom_BSplineCurve) e = Handle(IGESGeom_BSplineCurve)::DownCast (theEntity)) {
            Int ("degree", e->Degree());
            Int ("planarFlag", e->IsPlanar());
            Int ("closedFlag", e->IsClosed());
            Int ("polynomialFlag", e->IsPolynomial());
            Int ("periodicFlag", e->IsPeriodic());
            Size ("knots", e->NbKnots());
            for (int i = 0; i < e->NbKnots(); ++i) {
                // Knot indices begin at minus the degree. With degree 1 and four knots the kernel
                // is asked for -1, 0, 1, 2; starting at 0 would miss the first knot and run past
                // the last.
                Real ("knots", e->Knot (i - e->Degree()));
            }
            Size ("weights", e->NbPoles());
            // Weights and poles count from 0 in the spline classes, unlike the lists numbered from
            // 1 in the other branches.
            for (int i = 0; i < e->NbPoles(); ++i) {
                Real ("weights", e->Weight (i));
            }
            Size ("controlPoints", e->NbPoles());
            for (int i = 0; i < e->NbPoles(); ++i) {
                Point ("controlPoints", e->Pole (i).XYZ());
            }
            Real ("parameterRange", e->UMin());
            Real ("parameterRange", e->UMax());
            Point ("normal", e->Normal());
        } else if (Handle(IGESGeom_BSplineSurface) e = Handle(IGESGeom_BSplineSurface)::DownCast (theEntity)) {
            Int ("upperIndexU", 0);
            Int ("upperIndexV", 0);
            Int ("degreeU", e->DegreeU());
            Int ("degreeV", e->DegreeV());
            Int ("closedUFlag", e->IsClosedU());
            Int ("closedVFlag", e->IsClosedV());
            Int ("polynomialFlag", e->IsPolynomial());
            Int ("periodicUFlag", e->IsPeriodicU());
            Int ("periodicVFlag", e->IsPeriodicV());
            Size ("knotsU", e->NbKnotsU());
            for (int i = 0; i < e->NbKnotsU(); ++i) {
                Real ("knotsU", e->KnotU (i - e->DegreeU()));
            }
            Size ("knotsV", e->NbKnotsV());
            for (int i = 0; i < e->NbKnotsV(); ++i) {
                Real ("knotsV", e->KnotV (i - e->DegreeV()));
            }
            Size ("weights", e->NbPolesU() * e->NbPolesV());
            // U runs fastest, as in the file: two by two poles come out as (0,0), (1,0), (0,1),
            // (1,1). With the loops swapped the count would still fit, but the middle two would
            // change places.
            for (int j = 0; j < e->NbPolesV(); ++j) {
                for (int i = 0; i < e->NbPolesU(); ++i) {
                    Real ("weights", e->Weight (i, j));
                }
            }
            Size ("controlPoints", e->NbPolesU() * e->NbPolesV());
            for (int j = 0; j < e->NbPolesV(); ++j) {
                for (int i = 0; i < e->NbPolesU(); ++i) {
                    Point ("controlPoints", e->Pole (i, j).XYZ());
                }
            }
            // The kernel keeps the four values in file order, U(0), U(1),
            // V(0), V(1), but names the second VMin and the third UMax.
            Real ("uRange", e->UMin());
            // For file values 0, 1, 2, 5 the kernel holds UMin 0, VMin 1, UMax 2 and VMax 5, so
            // this order gives uRange 0, 1 and vRange 2, 5.
            Real ("uRange", e->VMin());
            Real ("vRange", e->UMax());
            Real ("vRange", e->VMax());
        } else if (Handle(IGESGeom_CurveOnSurface) e = Handle(IGESGeom_CurveOnSurface)::DownCast (theEntity)) {
            Int ("creationFlag", e->CreationMode());
            Ref ("surface", e->Surface());
            Ref ("parameterCurve", e->CurveUV());
            Ref ("modelCurve", e->Curve3D());
            Int ("preferredRepresentation", e->PreferenceMode());
        } else if (Handle(IGESGeom_TrimmedSurface) e = Handle(IGESGeom_TrimmedSurface)::DownCast (theEntity)) {
            Ref ("surface", e->Surface());
            Int ("outerBoundaryFlag", e->OuterBoundaryType());
            // The outer contour takes the first place even when it is null, and then reads 0. One
            // outer and two inner contours give boundaries.size = 3.
            Size ("boundaries", 1 + e->NbInnerContours());
            Ref ("boundaries", e->OuterContour());
            for (int i = 1; i <= e->NbInnerContours(); ++i) {
                Ref ("boundaries", e->InnerContour (i));
            }
        } else if (Handle(IGESSolid_ManifoldSolid) e = Handle(IGESSolid_ManifoldSolid)::DownCast (theEntity)) {
            // The outer shell comes first and the voids follow. The flags below keep the same
            // order, so element k of one list belongs to element k of the other.
            Size ("shells", 1 + e->NbVoidShells());
            Ref ("shells", e->Shell());
            for (int i = 1; i <= e->NbVoidShells(); ++i) {
                Ref ("shells", e->VoidShell (i));
            }
            Size ("orientationFlags", 1 + e->NbVoidShells());
            Int ("orientationFlags", e->OrientationFlag());
            for (int i = 1; i <= e->NbVoidShells(); ++i) {
                Int ("orientationFlags", e->VoidOrientationFlag (i));
            }
        } else if (Handle(IGESSolid_PlaneSurface) e = Handle(IGESSolid_PlaneSurface)::DownCast (theEntity)) {
            Ref ("location", e->LocationPoint());
            Ref ("normal", e->Normal());
            Ref ("referenceDirection", e->ReferenceDir());
        } else if (Handle(IGESGraph_Color) e = Handle(IGESGraph_Color)::DownCast (theEntity)) {
            double r = 0.0, g = 0.0, b = 0.0;
            e->RGBIntensity (r, g, b);
            Real ("components", r);
            Real ("components", g);
            Real ("components", b);
        } else if (Handle(IGESBasic_Group) e = Handle(IGESBasic_Group)::DownCast (theEntity)) {
            // DownCast accepts derived classes too, so the kernel's ordered groups and groups
            // without back pointers also come here; the form token in the header tells them apart.
            Size ("entities", e->NbEntities());
            for (int i = 1; i <= e->NbEntities(); ++i) {
                Ref ("entities", e->Entity (i));
            }
        } else if (Handle(IGESSolid_VertexList) e = Handle(IGESSolid_VertexList)::DownCast (theEntity)) {
            Size ("vertices", e->NbVertices());
            for (int i = 1; i <= e->NbVertices(); ++i) {
                Point ("vertices", e->Vertex (i).XYZ());
            }
        } else if (Handle(IGESSolid_EdgeList) e = Handle(IGESSolid_EdgeList)::DownCast (theEntity)) {
            const int n = e->NbEdges();
            // The file stores one record per edge, while the tokens hold separate lists of equal
            // length, so each field gets its own loop over the edges.
            Size ("curves", n);
            for (int i = 1; i <= n; ++i) Ref ("curves", e->Curve (i));
            Size ("startVertexLists", n);
            for (int i = 1; i <= n; ++i) Ref ("startVertexLists", e->StartVertexList (i));
            Size ("startVertexIndices", n);
            // Vertex indices count from 1 in the file and from 0 in the dump. The edge record
            // 7,25,1,25,2 has curve 7, vertex list 25 at both ends, and indices written as 0 and
            // 1.
            for (int i = 1; i <= n; ++i) Int ("startVertexIndices", e->StartVertexIndex (i) - 1);
            Size ("endVertexLists", n);
            for (int i = 1; i <= n; ++i) Ref ("endVertexLists", e->EndVertexList (i));
            Size ("endVertexIndices", n);
            for (int i = 1; i <= n; ++i) Int ("endVertexIndices", e->EndVertexIndex (i) - 1);
        } else if (Handle(IGESSolid_Loop) e = Handle(IGESSolid_Loop)::DownCast (theEntity)) {
            const int n = e->NbEdges();
            Size ("edgeTypes", n);
            for (int i = 1; i <= n; ++i) Int ("edgeTypes", e->EdgeType (i));
            Size ("edges", n);
            // Edge type 0 refers to an edge list and type 1 to a vertex list; the index below
            // picks the element in it, again lowered by 1.
            for (int i = 1; i <= n; ++i) Ref ("edges", e->Edge (i));
            Size ("edgeIndices", n);
            for (int i = 1; i <= n; ++i) Int ("edgeIndices", e->ListIndex (i) - 1);
            Size ("orientationFlags", n);
            for (int i = 1; i <= n; ++i) Int ("orientationFlags", e->Orientation (i));
            Size ("isoparametricFlags", n);
            for (int i = 1; i <= n; ++i) {
                // A list of lists: after the number of edges, each edge writes its own size under
                // the same name. One edge with a single flag 1 gives size 1, size 1, value 1; an
                // edge without parameter curves writes just a size of 0.
                Size ("isoparametricFlags", e->NbParameterCurves (i));
                for (int j = 1; j <= e->NbParameterCurves (i); ++j) Int ("isoparametricFlags", e->IsIsoparametric (i, j));
            }
            Size ("parameterCurves", n);
            for (int i = 1; i <= n; ++i) {
                Size ("parameterCurves", e->NbParameterCurves (i));
                for (int j = 1; j <= e->NbParameterCurves (i); ++j) Ref ("parameterCurves", e->ParametricCurve (i, j));
            }
        } else if (Handle(IGESSolid_Face) e = Handle(IGESSolid_Face)::DownCast (theEntity)) {
            Ref ("surface", e->Surface());
            Int ("outerLoopFlag", e->HasOuterLoop());
            Size ("loops", e->NbLoops());
            for (int i = 1; i <= e->NbLoops(); ++i) Ref ("loops", e->Loop (i));
        } else if (Handle(IGESSolid_Shell) e = Handle(IGESSolid_Shell)::DownCast (theEntity)) {
            Size ("faces", e->NbFaces());
            for (int i = 1; i <= e->NbFaces(); ++i) Ref ("faces", e->Face (i));
            Size ("orientationFlags", e->NbFaces());
            for (int i = 1; i <= e->NbFaces(); ++i) Int ("orientationFlags", e->Orientation (i));
        } else {
            // Nothing has been appended on this path, so the entity's tokens end with the header.
            return false;
        }
        return true;
    }

private:
    Handle(IGESData_IGESModel) myModel;
    Tokens&                    myOut;
};

//! The kernel's model dumped like DumpModel, keeping only the entities
//! whose (type, form) the kit's reader table holds; theUnknown receives the
//! classes the dump does not know.
inline std::map<uint64_t, Tokens> DumpKernelModel (const Handle(IGESData_IGESModel)& theModel,
                                                   std::set<int>*                    theUnknown = nullptr)
{
    // Directory numbers are odd and start at 1, which leaves key 0 free for the values from the
    // global section.
    std::map<uint64_t, Tokens> aDump;
    const IGESData_GlobalSection& aGlobal = theModel->GlobalSection();
    const Handle(TCollection_HAsciiString)& aUnitName = aGlobal.UnitName();
    const velto::internal::IGESRM_ParserHelper::StringType aName (aUnitName.IsNull() ? "" : aUnitName->ToCString());
    // The factor comes from the kit's helper, fed with the kernel's unit flag and name, not from a
    // value the kernel computed. The last token is a constant.
    aDump[0] = { Token::MakeReal ("unitFactor", velto::internal::IGESRM_ParserHelper::UnitFactor (aGlobal.UnitFlag(), aName)),
                 Token::MakeReal ("minimumResolution", aGlobal.Resolution()),
                 Token::MakeInt ("isWorkNcCadSolid", 0) };
    const velto::internal::IGESRM_Parser::DriverTable& aTable = velto::internal::IGESRM_Parser::Drivers();
    for (int i = 1; i <= theModel->NbEntities(); ++i) {
        Handle(IGESData_IGESEntity) anEntity = theModel->Entity (i);
        // Type 126 with form 3 gives 12603. A form of -1 counts down from the type's base, so type
        // 108 gives 10799; the sum stays signed until the lookup.
        const long long aKey = 100LL * anEntity->TypeNumber() + KernelForm (anEntity);
        if (aTable.find (static_cast<uint64_t> (aKey)) == aTable.end()) {
            continue;
        }
        Tokens aTokens;
        KernelDumper aDumper (theModel, aTokens);
        aDumper.Header (anEntity);
        // Fields stands first so that it runs even when theUnknown is null; with the operands
        // swapped, the class fields would then be lost. The set holds type numbers, so several
        // forms of one type make one entry.
        if (!aDumper.Fields (anEntity) && theUnknown) {
            theUnknown->insert (anEntity->TypeNumber());
        }
        aDump[static_cast<uint64_t> (theModel->DNum (anEntity))] = aTokens;
    }
    return aDump;
}

//! Numbers of entities by (type, form).
inline std::map<std::pair<int, int>, size_t> CountByKind (const Model& theModel)
{
    std::map<std::pair<int, int>, size_t> aCounts;
    for (const Model::Entry& anEntry : theModel.Entries()) {
        ++aCounts[std::make_pair (anEntry.Entity->EntityTypeNumber(), static_cast<int> (anEntry.Entity->formNumber))];
    }
    return aCounts;
}

// Counts the whole model without the table filter of DumpKernelModel, so kinds left out of the
// dump show up here. A line of infinite status 2 counts under (110, 2).
inline std::map<std::pair<int, int>, size_t> CountByKind (const Handle(IGESData_IGESModel)& theModel)
{
    std::map<std::pair<int, int>, size_t> aCounts;
    for (int i = 1; i <= theModel->NbEntities(); ++i) {
        Handle(IGESData_IGESEntity) anEntity = theModel->Entity (i);
        ++aCounts[std::make_pair (anEntity->TypeNumber(), KernelForm (anEntity))];
    }
    return aCounts;
}

} // namespace IGESTest

#endif
