/*
 * Checks the helper functions that count triangles and faces, compute and add up validation
 * properties, find plugin objects by display name and build a text with a mail link. Inputs are
 * small enough to work out the expected numbers by hand. Two builders make triangle sets of a
 * given size and property records with chosen known and unknown values. The lookup test depends on
 * the default plugin cache, which it fills before it searches.
 */
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyLineSet.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <TestPlugins/TestBridge_Ids.hxx>
#include <TornavellLib_Helper.hxx>
#include <TornavellLib_PluginCache.hxx>
#include <TornavellTest.hxx>

#include <BRepPrimAPI_MakeBox.hxx>

#include <gtest/gtest.h>

using velto::TornavellLib_Helper;

namespace {

// Each triangle brings three points of its own at height i, so no two triangles coincide and a set
// made with 10 counts as 10.
velto::ModelData_IndexedTriangleSet TornavellLib_HelperTest_Triangles (int theCount)
{
    velto::ModelData_IndexedTriangleSet aSet ((velto::ModelData_BaseObject::initialized()));
    for (int i = 0; i < theCount; ++i) {
        const velto::ModelData_Point aPoints[] = { { 0., 0., double (i) }, { 1., 0., double (i) }, { 0., 1., double (i) } };
        aSet.AddCoordinates (aPoints, 3);
    }
    return aSet;
}

// A null centroid pointer makes a record without centroid. For the numbers, -1 stands for unknown,
// while 0 is a known value that takes part in sums.
TornavellLib_Helper::ValidationProperties TornavellLib_HelperTest_Record (double theVolume, double theArea, int theTriangles,
                                                                          const velto::ModelData_Point* theCentroid)
{
    TornavellLib_Helper::ValidationProperties aRecord;
    aRecord.myVolume            = theVolume;
    aRecord.mySurfaceArea       = theArea;
    aRecord.myNumberOfTriangles = theTriangles;
    aRecord.myHasCentroid       = theCentroid != nullptr;
    if (theCentroid) {
        aRecord.myCentroid = *theCentroid;
    }
    return aRecord;
}

} // namespace

TEST (TornavellLib_HelperTest, CountsTrianglesAndFaces)
{
    velto::ModelData_PolyRepresentation aPoly ((velto::ModelData_BaseObject::initialized()));
    aPoly.Add (TornavellLib_HelperTest_Triangles (10));
    aPoly.Add (TornavellLib_HelperTest_Triangles (5));
    velto::ModelData_PolyLineSet aLines ((velto::ModelData_BaseObject::initialized()));
    const velto::ModelData_Point aPoints[] = { { 0., 0., 0. }, { 1., 1., 1. } };
    aLines.AddPolyLine (aPoints, 2);
    // The polyline shares the representation with the triangle sets but must not count: 10 + 5 + 0
    // = 15.
    aPoly.Add (aLines);
    EXPECT_EQ (TornavellLib_Helper::GetNumOfTriangles (aPoly), 15);
    // The cast selects the overload for the base type, which has to find out the actual kind and
    // reach the same count.
    EXPECT_EQ (TornavellLib_Helper::GetNumOfTriangles (static_cast<const velto::ModelData_Representation&> (aPoly)), 15);

    const velto::ModelData_BRepRepresentation aBRep (BRepPrimAPI_MakeBox (1., 1., 1.).Shape());
    EXPECT_EQ (TornavellLib_Helper::GetNumOfTriangles (aBRep), 0); // nothing is meshed for counting
    EXPECT_EQ (TornavellLib_Helper::GetNumOfFaces (aBRep), 6);
    // Null representations, made by the default constructor, count as zero and do not raise an
    // error.
    EXPECT_EQ (TornavellLib_Helper::GetNumOfTriangles (velto::ModelData_BRepRepresentation()), 0);
    EXPECT_EQ (TornavellLib_Helper::GetNumOfFaces (velto::ModelData_BRepRepresentation()), 0);

    velto::ModelData_Model aModel;
    velto::ModelData_PolyRepresentation aNamed (TornavellLib_HelperTest_Triangles (4));
    aNamed.SetName (velto::Base_UTF16String ("display"));
    aModel.AddRoot (velto::ModelData_Part (aNamed, velto::Base_UTF16String ("a")));
    aModel.AddRoot (velto::ModelData_Part (aPoly, velto::Base_UTF16String ("b")));
    EXPECT_EQ (TornavellLib_Helper::CollectPolyRepresentations (aModel).size(), 2u);
    // Only the representation named "display" is counted, which gives 4; the 15 triangles of the
    // other part carry no such name. The next check shows that the name is compared with case.
    EXPECT_EQ (TornavellLib_Helper::GetNumOfTriangles (aModel, QStringLiteral ("display")), 4);
    EXPECT_EQ (TornavellLib_Helper::GetNumOfTriangles (aModel, QStringLiteral ("Display")), 0);
}

TEST (TornavellLib_HelperTest, ValidationPropertiesAndTheirSums)
{
    const auto aBox = TornavellLib_Helper::ComputeValidationProperties (
        static_cast<const velto::ModelData_Representation&> (velto::ModelData_BRepRepresentation (BRepPrimAPI_MakeBox (1., 2., 3.).Shape())));
    // For a box of 1 by 2 by 3 with a corner at the origin, the volume is 1 * 2 * 3 = 6, the area
    // 2 * (2 + 3 + 6) = 22, and the centroid lies at half the height, 1.5.
    EXPECT_NEAR (aBox.myVolume, 6., 1e-9);
    EXPECT_NEAR (aBox.mySurfaceArea, 22., 1e-9);
    EXPECT_TRUE (aBox.myHasCentroid);
    EXPECT_NEAR (aBox.myCentroid.Z(), 1.5, 1e-9);

    const TornavellLib_Helper::ValidationProperties anUnknown;
    EXPECT_EQ (anUnknown.myNumberOfTriangles, -1);
    EXPECT_FALSE (anUnknown.myHasCentroid);

    const velto::ModelData_Point anOrigin (0., 0., 0.), aFour (4., 0., 0.);
    // A sum starts from known zeros, not from a default record, whose triangle count is the
    // unknown -1.
    auto aSum = TornavellLib_HelperTest_Record (0., 0., 0, nullptr);
    aSum += TornavellLib_HelperTest_Record (1., 2., 10, &anOrigin);
    aSum += TornavellLib_HelperTest_Record (3., 1., 5, &aFour);
    aSum += TornavellLib_HelperTest_Record (2., -1., -1, nullptr); // a known volume without centroid
    EXPECT_DOUBLE_EQ (aSum.myVolume, 6.);
    // The unknown area and triangle count of the third record are left out, so the results are 2 +
    // 1 = 3 and 10 + 5 = 15, not one less each.
    EXPECT_DOUBLE_EQ (aSum.mySurfaceArea, 3.);
    EXPECT_EQ (aSum.myNumberOfTriangles, 15);
    // The third record adds a volume of 2 at an unknown place, so the centroid of the whole can no
    // longer be told and is dropped, although the first two records had one.
    EXPECT_FALSE (aSum.myHasCentroid);

    aSum = TornavellLib_HelperTest_Record (0., 0., 0, nullptr);
    aSum += TornavellLib_HelperTest_Record (1., 0., 0, &anOrigin);
    aSum += TornavellLib_HelperTest_Record (3., 0., 0, &aFour);
    EXPECT_DOUBLE_EQ (aSum.myVolume, 4.);
    ASSERT_TRUE (aSum.myHasCentroid);
    // Centroids are weighted by volume: (1 * 0 + 3 * 4) / 4 = 3. A plain average would give 2.
    EXPECT_DOUBLE_EQ (aSum.myCentroid.X(), 3.);
    // Unknown values are not added.
    aSum += TornavellLib_HelperTest_Record (-1., -1., -1, nullptr);
    // Adding the -1 values as numbers would give a volume of 3 here and -1 triangles below.
    EXPECT_DOUBLE_EQ (aSum.myVolume, 4.);
    EXPECT_EQ (aSum.myNumberOfTriangles, 0);
}

TEST (TornavellLib_HelperTest, FindsObjectsByDisplayNameAndLinksMail)
{
    // FindGUID takes no cache as an argument, so the test plugins have to be in the default cache
    // before the names can be found.
    velto::TornavellLib_PluginCache::DefaultCache()->LookupPlugins (TornavellTest::PluginsDir(), velto::ListOfSettingsType(), true);
    // The first id is random and belongs to no plugin object, so the search has to step over an
    // unknown id and go on.
    const QList<QUuid> anIds = { QUuid::createUuid(), TestBridge::TextImporterId(), TestBridge::MesherId() };
    EXPECT_EQ (TornavellLib_Helper::FindGUID (anIds, QStringLiteral ("Test mesher")), TestBridge::MesherId());
    EXPECT_EQ (TornavellLib_Helper::FindGUID (anIds, QStringLiteral ("Test text")), TestBridge::TextImporterId());
    // The name differs only in the case of its first letter, and the answer for no match is a null
    // id.
    EXPECT_TRUE (TornavellLib_Helper::FindGUID (anIds, QStringLiteral ("test mesher")).isNull());

    // The address is used twice, as the link target and as the visible text, with the two other
    // strings placed around it.
    EXPECT_EQ (TornavellLib_Helper::NotificationTextWithMail (QStringLiteral ("Write to "), QStringLiteral ("."), QStringLiteral ("a@b.c")),
               QStringLiteral ("Write to <a href=\"mailto:a@b.c\">a@b.c</a>."));
}
