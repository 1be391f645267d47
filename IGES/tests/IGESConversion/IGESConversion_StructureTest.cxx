// Roots, levels, entity kinds, colours, names, properties and matrices, on
// small hand-built entity models.

#include <Velto/tests/common/VeltoTest.hxx>

#include <IGESBase_EntityHelper.hxx>
#include <IGESBase_Helper.hxx>
#include <IGESBase_LevelCollector.hxx>
#include <IGESBase_Model.hxx>
#include <IGESBase_RootRecognizer.hxx>

#include <IGESSchema_ColorDefinition.hxx>
#include <IGESSchema_CompositeCurve.hxx>
#include <IGESSchema_GenericData.hxx>
#include <IGESSchema_Group.hxx>
#include <IGESSchema_Line.hxx>
#include <IGESSchema_Plane.hxx>
#include <IGESSchema_Point.hxx>
#include <IGESSchema_SingularSubfigureInstance.hxx>
#include <IGESSchema_SubfigureDefinition.hxx>

#include <ModelData_Color.hxx>
#include <ModelData_Layer.hxx>
#include <ModelData_PropertyTable.hxx>

#include <gp_GTrsf.hxx>
#include <gp_Trsf.hxx>

#include <cmath>

namespace IGESConversion_StructureTestLocal {

namespace vi = velto::internal;
typedef vi::IGESSchema_EntityPtr EntityPtr;

//! A model of the entities in the given order.
std::shared_ptr<vi::IGESBase_Model> ModelOf (std::initializer_list<EntityPtr> theEntities)
{
    std::shared_ptr<vi::IGESBase_Model> aModel = std::make_shared<vi::IGESBase_Model>();
    // Directory entries in an IGES file take two lines each, so entity numbers are odd: three
    // entities get 1, 3 and 5.
    uint64_t                            aNumber = 1;
    for (const EntityPtr& anEntity : theEntities) {
        aModel->Insert (aNumber, anEntity);
        aNumber += 2;
    }
    return aModel;
}

// Sets the end point alone, since the tests read type, level, colour, name and properties but not
// geometry. Each call gives a new object, which matters where entities are told apart by address.
boost::intrusive_ptr<vi::IGESSchema_Line> NewLine()
{
    boost::intrusive_ptr<vi::IGESSchema_Line> aLine (new vi::IGESSchema_Line());
    aLine->endPoint = { 1., 0., 0. };
    return aLine;
}

//! The roots as the type numbers of each category.
std::vector<std::vector<int>> Roots (const vi::IGESBase_Model& theModel, int theGroupMode)
{
    vi::IGESBase_RootRecognizer aRecognizer (theGroupMode);
    // The recognizer has to visit the model before it is asked for the roots of that same model.
    aRecognizer.Visit (theModel);
    const vi::IGESBase_SortedData aRoots = aRecognizer.Roots (theModel);
    // The outer size is fixed, so a category without roots stays as an empty list and every
    // expected value must spell out five lists.
    std::vector<std::vector<int>> aResult (5);
    for (int c = 0; c < 5; ++c) {
        for (const EntityPtr& anEntity : aRoots.List (c)) {
            aResult[c].push_back (anEntity->EntityTypeNumber());
        }
    }
    return aResult;
}

TEST (IGESConversion_Roots, WhatNothingUsesIsARoot)
{
    // A composite curve of three lines: the composite curve alone.
    boost::intrusive_ptr<vi::IGESSchema_CompositeCurve> aComposite (new vi::IGESSchema_CompositeCurve());
    EntityPtr a = NewLine(), b = NewLine(), c = NewLine();
    aComposite->curves = { a, b, c };
    // The three lines (110) drop out because the composite curve (102) refers to them.
    EXPECT_EQ (Roots (*ModelOf ({ a, b, c, aComposite }), 0), (std::vector<std::vector<int>> { {}, {}, {}, { 102 }, {} }));

    // A bare instance stands for its definition; a labelled one for itself.
    boost::intrusive_ptr<vi::IGESSchema_SubfigureDefinition>     aDefinition (new vi::IGESSchema_SubfigureDefinition());
    boost::intrusive_ptr<vi::IGESSchema_SingularSubfigureInstance> anInstance (new vi::IGESSchema_SingularSubfigureInstance());
    EntityPtr aMember = NewLine();
    aDefinition->entities = { aMember };
    anInstance->definition = aDefinition;
    anInstance->scale = 1.;
    const std::shared_ptr<vi::IGESBase_Model> aModel = ModelOf ({ aMember, aDefinition, anInstance });
    EXPECT_EQ (Roots (*aModel, 0), (std::vector<std::vector<int>> { { 308 }, {}, {}, {}, {} }));
    // The model shares the instance, so this change shows in the next call without rebuilding it.
    // Roots makes a new recognizer each time, so nothing is carried over from the call above.
    anInstance->label = "PLACED";
    EXPECT_EQ (Roots (*aModel, 0), (std::vector<std::vector<int>> { { 408 }, {}, {}, {}, {} }));

    // Group mode 0: the group's members are roots; mode 1: the group is.
    boost::intrusive_ptr<vi::IGESSchema_Group> aGroup (new vi::IGESSchema_Group());
    // The form matters as well as the type: for 402, IsStructure accepts form 7 but not form 5.
    aGroup->formNumber = 7;
    EntityPtr d = NewLine(), e = NewLine();
    aGroup->entities = { d, e };
    const std::shared_ptr<vi::IGESBase_Model> aGrouped = ModelOf ({ d, e, aGroup });
    EXPECT_EQ (Roots (*aGrouped, 0), (std::vector<std::vector<int>> { {}, {}, {}, { 110, 110 }, {} }));
    EXPECT_EQ (Roots (*aGrouped, 1), (std::vector<std::vector<int>> { { 402 }, {}, {}, {}, {} }));

    // An unbounded plane is never a root; a bounded one is, and so is what
    // bounds it.
    boost::intrusive_ptr<vi::IGESSchema_Plane> anUnbounded (new vi::IGESSchema_Plane());
    boost::intrusive_ptr<vi::IGESSchema_Plane> aBounded (new vi::IGESSchema_Plane());
    EntityPtr aBound = NewLine();
    aBounded->boundingCurve = aBound;
    // The single 108 is the bounded plane. Its boundary line still counts as a root, unlike the
    // segments of a composite curve, so a reference alone does not always take an entity off the
    // list.
    EXPECT_EQ (Roots (*ModelOf ({ anUnbounded, aBound, aBounded }), 0), (std::vector<std::vector<int>> { {}, {}, { 108 }, { 110 }, {} }));
}

TEST (IGESConversion_Roots, SharedChainsAreWalkedOnce)
{
    // Subfigures each placing the next one twice: 2^60 paths, 60 definitions.
    std::vector<EntityPtr> anEntities;
    boost::intrusive_ptr<vi::IGESSchema_SubfigureDefinition> aLast (new vi::IGESSchema_SubfigureDefinition());
    aLast->entities = { NewLine() };
    anEntities.push_back (aLast->entities.front());
    anEntities.push_back (aLast);
    for (int i = 0; i < 60; ++i) {
        boost::intrusive_ptr<vi::IGESSchema_SubfigureDefinition> aNext (new vi::IGESSchema_SubfigureDefinition());
        for (int k = 0; k < 2; ++k) {
            boost::intrusive_ptr<vi::IGESSchema_SingularSubfigureInstance> anInstance (new vi::IGESSchema_SingularSubfigureInstance());
            // Both instances point to the definition of the previous pass, so aLast may move on
            // only after the inner loop.
            anInstance->definition = aLast;
            anInstance->scale = 1.;
            anInstance->translation = { double (k), 0., 0. };
            aNext->entities.push_back (anInstance);
            anEntities.push_back (anInstance);
        }
        anEntities.push_back (aNext);
        aLast = aNext;
    }
    std::shared_ptr<vi::IGESBase_Model> aModel = std::make_shared<vi::IGESBase_Model>();
    for (size_t i = 0; i < anEntities.size(); ++i) {
        // Same odd numbering as in ModelOf, which takes an initializer list and so cannot be given
        // a vector filled at run time.
        aModel->Insert (2 * i + 1, anEntities[i]);
    }
    // Only the outermost definition is left: each of the others is placed by two instances that
    // belong to the next one.
    EXPECT_EQ (Roots (*aModel, 0), (std::vector<std::vector<int>> { { 308 }, {}, {}, {}, {} }));
}

TEST (IGESConversion_Levels, LayersFromLevelsAndGroups)
{
    EntityPtr a = NewLine(), b = NewLine(), c = NewLine(), d = NewLine();
    a->level = 5;
    b->level = 5;
    // A negative level is kept with its sign as the layer name, here "-3". The line d gets no
    // level at all, so that any layer it has must come from the group.
    c->level = -3;
    boost::intrusive_ptr<vi::IGESSchema_Group> aGroup (new vi::IGESSchema_Group());
    aGroup->formNumber = 1;
    aGroup->label = "PIPES";
    aGroup->entities = { c, d };
    const std::shared_ptr<vi::IGESBase_Model> aModel = ModelOf ({ a, b, c, d, aGroup });
    for (int aMode : { 0, 1 }) {
        vi::IGESBase_LevelCollector aLevels (aMode);
        aLevels.Visit (*aModel);
        const vi::IGESBase_LevelCollector::EntityLayerMap& aMap = *aLevels.EntityLayers();
        // The map is keyed by entity address. The assertion ends the test here if a has no entry,
        // before the lookups below rely on it.
        ASSERT_EQ (aMap.count (a.get()), 1u);
        EXPECT_TRUE (aMap.at (a.get()) == aMap.at (b.get()));
        EXPECT_EQ (aMap.at (a.get()).front().Name(), velto::Base_UTF16String ("5"));
        // Holds in both modes, so the entity's own level comes first and a group's layer is added
        // behind it.
        EXPECT_EQ (aMap.at (c.get()).front().Name(), velto::Base_UTF16String ("-3"));
        // Mode 0 adds the group's layer to its direct members.
        EXPECT_EQ (aMap.at (c.get()).size(), aMode == 0 ? 2u : 1u);
        // Without a level and without the group's layer, d has no entry at all, rather than an
        // entry with an empty list.
        EXPECT_EQ (aMap.count (d.get()), aMode == 0 ? 1u : 0u);
        if (aMode == 0) {
            EXPECT_EQ (aMap.at (d.get()).front().Name(), velto::Base_UTF16String ("PIPES"));
        }
    }
}

TEST (IGESConversion_EntityHelper, KindsColoursNamesAndProperties)
{
    using H = vi::IGESBase_EntityHelper;
    EXPECT_TRUE (H::IsStructure (402, 7));
    EXPECT_FALSE (H::IsStructure (402, 5));
    EXPECT_TRUE (H::IsCurve (102));
    // A composite curve counts as a curve but may not be a segment of another one, so the two
    // checks are not interchangeable. A point (116) may be a segment.
    EXPECT_FALSE (H::IsValidCompositeCurveSegment (102));
    EXPECT_TRUE (H::IsValidCompositeCurveSegment (116));

    EntityPtr       aLine = NewLine();
    velto::ModelData_Color aColor;
    // The colour field holds either a number or a definition entity. The standard's colour numbers
    // end at 8, so 9 cannot be converted, yet HasColor still reports that a colour is set.
    aLine->color = 9ul;
    EXPECT_FALSE (H::ConvertColor (*aLine, aColor));
    EXPECT_TRUE (H::HasColor (*aLine));
    boost::intrusive_ptr<vi::IGESSchema_ColorDefinition> aDefinition (new vi::IGESSchema_ColorDefinition());
    // Components are percentages: 100, 50, 0 become 1, 0.5, 0, with alpha 1.
    aDefinition->components = { 100., 50., 0. };
    aLine->color = aDefinition;
    ASSERT_TRUE (H::ConvertColor (*aLine, aColor));
    EXPECT_EQ (aColor, velto::ModelData_Color (1.f, 0.5f, 0.f, 1.f));

    aLine->label = "LBL";
    // The property has no name assigned yet. Name then gives the label, while UTF16Name stays
    // empty and does not fall back to it.
    aLine->nameProperty = new vi::IGESSchema_GenericData();
    EXPECT_EQ (H::Name (*aLine), "LBL");
    EXPECT_TRUE (H::UTF16Name (*aLine).IsEmpty());
    // 0xEF opens a three-byte UTF-8 sequence, but "v" is no continuation byte, so decoding as
    // UTF-8 fails. ISO 8859-1 maps each byte to the code point of the same value: five bytes give
    // five units, the third 0xEF. The hex escape ends at "v" because that is not a hex digit; a
    // letter from a to f there would be read into it.
    aLine->nameProperty->name = "na\xefve"; // not UTF-8: read as ISO 8859-1
    bool isLatin1 = false;
    const velto::Base_UTF16String aName = H::ToUTF16 (aLine->nameProperty->name, &isLatin1);
    EXPECT_TRUE (isLatin1);
    EXPECT_EQ (aName.String().size(), 5u);
    EXPECT_EQ (aName.String()[2], 0xEF);

    // Only the first value decides; a value of the wrong kind is skipped.
    boost::intrusive_ptr<vi::IGESSchema_GenericData> aText (new vi::IGESSchema_GenericData());
    aText->name = "Material";
    // Each value is paired with a number for its kind: 3 goes with a string, 1 with an integer, 4
    // with an entity.
    aText->values = { { 3, vi::IGESSchema_GenericData::Value (vi::IGESSchema_BaseEntity::StringType ("Steel")) },
                      { 1, vi::IGESSchema_GenericData::Value (7) } };
    boost::intrusive_ptr<vi::IGESSchema_GenericData> aWrong (new vi::IGESSchema_GenericData());
    aWrong->name = "Broken";
    // Tagged 1 like the integer above, but holding a real number, so the kind and the value
    // disagree.
    aWrong->values = { { 1, vi::IGESSchema_GenericData::Value (2.5) } };
    boost::intrusive_ptr<vi::IGESSchema_GenericData> aBox (new vi::IGESSchema_GenericData());
    aBox->name = "Box";
    aBox->values = { { 4, vi::IGESSchema_GenericData::Value (EntityPtr (new vi::IGESSchema_Point())) },
                     { 4, vi::IGESSchema_GenericData::Value (EntityPtr (NewLine())) } };
    aLine->properties = { aWrong, aBox };
    velto::ModelData_PropertyTable aTable;
    EXPECT_FALSE (H::ConvertProperties (*aLine, aTable));
    // The other two properties gave false on their own, so true can only come from aText. It
    // stands between them, so a property that yields nothing neither stops the conversion nor
    // cancels its result.
    aLine->properties = { aWrong, aText, aBox };
    EXPECT_TRUE (H::ConvertProperties (*aLine, aTable));
}

// One matrix and what ConvertLocation should make of it. LengthFactor applies to Translation only,
// not to Rows. Scale is the expected size of the factor without its sign, and is not read for
// rejected cases.
struct MatrixCase
{
    const char* Name;
    double      Rows[3][3];
    double      Translation[3];
    double      LengthFactor;
    bool        IsAccepted;
    double      Scale;
};

TEST (IGESConversion_Transform, RigidMotionsWithUniformScaleOnly)
{
    // Rows (c, c, 0) have length 2, like the third row of that case, so equal lengths cannot
    // reject it and only the angle between the rows can.
    const double c = std::sqrt (2.);
    // The tolerance passed below is 1e-4. Lengths 2 and 2.001 differ by 1e-3, which is too much,
    // and a row of length 1e-5 falls below it. NAN needs its own case because ordered comparisons
    // with it are false, so a test of the form "error > tolerance" would let it through.
    const MatrixCase aCases[] = {
        { "scale 2 and a turn", { { 0., -2., 0. }, { 2., 0., 0. }, { 0., 0., 2. } }, { 0., 0., 0. }, 1., true, 2. },
        { "rows 2, 2, 2.001", { { 2., 0., 0. }, { 0., 2., 0. }, { 0., 0., 2.001 } }, { 0., 0., 0. }, 1., false, 1. },
        { "mirror", { { -1., 0., 0. }, { 0., 1., 0. }, { 0., 0., 1. } }, { 0., 0., 0. }, 1., true, 1. },
        { "translation in inches", { { 1., 0., 0. }, { 0., 1., 0. }, { 0., 0., 1. } }, { 1., 2., 3. }, 25.4, true, 1. },
        { "a row too short", { { 1e-5, 0., 0. }, { 0., 1., 0. }, { 0., 0., 1. } }, { 0., 0., 0. }, 1., false, 1. },
        { "parallel rows", { { c, c, 0. }, { c, c, 0. }, { 0., 0., 2. } }, { 0., 0., 0. }, 1., false, 1. },
        { "shear", { { 1., 0.5, 0. }, { 0., 1., 0. }, { 0., 0., 1. } }, { 0., 0., 0. }, 1., false, 1. },
        { "not finite", { { NAN, 0., 0. }, { 0., 1., 0. }, { 0., 0., 1. } }, { 0., 0., 0. }, 1., false, 1. },
    };
    for (const MatrixCase& aCase : aCases) {
        SCOPED_TRACE (aCase.Name);
        gp_GTrsf aMatrix;
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                // Rows and columns of gp_GTrsf count from 1.
                aMatrix.SetValue (i + 1, j + 1, aCase.Rows[i][j]);
            }
        }
        aMatrix.SetTranslationPart (gp_XYZ (aCase.Translation[0], aCase.Translation[1], aCase.Translation[2]));
        // Made anew for each case, starting as the identity; a rejected matrix must leave it so.
        gp_Trsf aResult;
        // A failed assertion leaves the whole test, so later cases do not run; the trace above
        // names the case.
        ASSERT_EQ (vi::IGESBase_Helper::ConvertLocation (1e-4, aMatrix, aResult, aCase.LengthFactor), aCase.IsAccepted);
        if (!aCase.IsAccepted) {
            EXPECT_EQ (aResult.Form(), gp_Identity);
            continue;
        }
        // gp_Trsf expresses a mirror through a negative scale factor, so the mirror case gives -1
        // here.
        EXPECT_NEAR (std::fabs (aResult.ScaleFactor()), aCase.Scale, 1e-12);
        // The accepted transformation maps points as the matrix does.
        const gp_XYZ aPoint (0.3, -1.7, 2.9);
        gp_XYZ       anExpected;
        for (int i = 0; i < 3; ++i) {
            anExpected.SetCoord (i + 1, aCase.Rows[i][0] * aPoint.X() + aCase.Rows[i][1] * aPoint.Y() + aCase.Rows[i][2] * aPoint.Z()
                                            + aCase.Translation[i] * aCase.LengthFactor);
        }
        // Transforms overwrites its argument, so it works on a copy.
        gp_XYZ aMapped = aPoint;
        aResult.Transforms (aMapped);
        EXPECT_NEAR ((aMapped - anExpected).Modulus(), 0., 1e-12);
    }
}

} // namespace IGESConversion_StructureTestLocal
