/*
 * Exercises a table keyed by type in two forms: shape kinds, which fall back to TopAbs_SHAPE, and
 * run-time type descriptors, which fall back through their parent classes. The tests bind a value
 * to a general type, look up a more derived one and check what the lookup left behind. A hit is
 * stored under the requested key and a failed search is remembered as missing, so Find changes
 * what later Contains, Bind and IsKnownMissing calls report, and the order of calls within a test
 * matters. One test runs lookups from several threads on a shared table, and the last one checks
 * the key traits without a table.
 */
#include <Base_GMapperTypeTraits.hxx>

#include <Generator_TestTools.hxx>

#include <Geom_BSplineCurve.hxx>
#include <Geom_BoundedCurve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Geometry.hxx>
#include <Geom_Line.hxx>
#include <TopoDS_Face.hxx>

#include <gtest/gtest.h>

#include <sstream>
#include <thread>

using velto::internal::Base_GMapperTypeTraits;
using velto::internal::Base_UnorderedTypeMap_ShapeTraits;
using velto::internal::Base_UnorderedTypeMap_TransientTraits;

namespace Base_UnorderedTypeMapTest {

// Taken from the mapper traits, so the test runs on the very instantiation that they define.
typedef Base_GMapperTypeTraits<TopoDS_Shape>::BinderFactoryMapType                            ShapeTable;
// Plain int values let the tests tell by number which binding answered a lookup.
typedef velto::internal::Base_UnorderedTypeMap<Base_UnorderedTypeMap_TransientTraits, int,
                                               velto::internal::Base_TransientHash,
                                               velto::internal::Base_TransientEqual>            TransientTable;
typedef opencascade::handle<Standard_Type>                                                    Type;



TEST (Base_UnorderedTypeMap, ShapeTypesFallBackToShape)
{
    ShapeTable aTable;
    const boost::shared_ptr<velto::internal::Base_AbstractBinderFactory> aFactory (new velto::internal::Base_BinderFactory());
    ASSERT_TRUE (aTable.Bind (TopAbs_SHAPE, aFactory));
    boost::shared_ptr<velto::internal::Base_AbstractBinderFactory> aFound;
    // Contains reports stored entries only and does not walk to ancestors. It has to be checked
    // before Find, which adds the entry.
    EXPECT_FALSE (aTable.Contains (TopAbs_FACE));
    ASSERT_TRUE (aTable.Find (TopAbs_FACE, aFound));
    EXPECT_EQ (aFound, aFactory);
    EXPECT_TRUE (aTable.Contains (TopAbs_FACE)) << "an ancestor hit is cached";

    // A cached value is not replaced by a later Bind.
    const boost::shared_ptr<velto::internal::Base_AbstractBinderFactory> anOther (new velto::internal::Base_BinderFactory());
    EXPECT_FALSE (aTable.Bind (TopAbs_FACE, anOther));
    ASSERT_TRUE (aTable.Find (TopAbs_FACE, aFound));
    EXPECT_EQ (aFound, aFactory);
    // TopAbs_EDGE has not been looked up yet, so nothing is cached for it: the Bind succeeds and
    // its value wins over the one bound to TopAbs_SHAPE.
    EXPECT_TRUE (aTable.Bind (TopAbs_EDGE, anOther));
    ASSERT_TRUE (aTable.Find (TopAbs_EDGE, aFound));
    EXPECT_EQ (aFound, anOther);
}

TEST (Base_UnorderedTypeMap, TransientTypesWalkTheirParents)
{
    TransientTable aTable;
    ASSERT_TRUE (aTable.Bind (STANDARD_TYPE (Geom_Geometry), 7));
    int aValue = 0;
    // Geom_BSplineCurve -> Geom_BoundedCurve -> Geom_Curve -> Geom_Geometry
    ASSERT_TRUE (aTable.Find (STANDARD_TYPE (Geom_BSplineCurve), aValue));
    EXPECT_EQ (aValue, 7);
    // The walk stores the value under each type it passed on the way up, not just under the one
    // asked for.
    for (const Type& aType : { STANDARD_TYPE (Geom_BSplineCurve), STANDARD_TYPE (Geom_BoundedCurve), STANDARD_TYPE (Geom_Curve) }) {
        EXPECT_TRUE (aTable.Contains (aType)) << aType->Name();
    }
    EXPECT_FALSE (aTable.Bind (STANDARD_TYPE (Geom_Curve), 8)) << "cached, so it keeps its value";
    ASSERT_TRUE (aTable.Find (STANDARD_TYPE (Geom_Curve), aValue));
    EXPECT_EQ (aValue, 7);
}

TEST (Base_UnorderedTypeMap, MissesAreRememberedUntilTheNextBind)
{
    TransientTable aTable;
    // Geom_Geometry is no parent of SubEntity, so the table has an entry and the search below
    // still fails.
    ASSERT_TRUE (aTable.Bind (STANDARD_TYPE (Geom_Geometry), 1));
    int aValue = -1;
    const Type anEntity = STANDARD_TYPE (Generator_TestTools::SubEntity);
    EXPECT_FALSE (aTable.Find (anEntity, aValue));
    // A failed Find leaves the output argument as it was.
    EXPECT_EQ (aValue, -1);
    for (const Type& aType : { anEntity, STANDARD_TYPE (Generator_TestTools::Entity), STANDARD_TYPE (Standard_Transient) }) {
        EXPECT_TRUE (aTable.IsKnownMissing (aType)) << aType->Name();
    }
    // Entity is itself recorded as missing here, yet it can be bound: a remembered miss does not
    // block Bind as a cached value does. The Bind also drops the record for SubEntity, which would
    // otherwise hide the new value from the next Find.
    ASSERT_TRUE (aTable.Bind (STANDARD_TYPE (Generator_TestTools::Entity), 2));
    EXPECT_FALSE (aTable.IsKnownMissing (anEntity));
    ASSERT_TRUE (aTable.Find (anEntity, aValue));
    EXPECT_EQ (aValue, 2);

    // A null descriptor has no ancestor.
    EXPECT_FALSE (aTable.Find (Type(), aValue));
    // Null is an ordinary key for Bind: it gets a value of its own and is then found directly.
    ASSERT_TRUE (aTable.Bind (Type(), 3));
    ASSERT_TRUE (aTable.Find (Type(), aValue));
    EXPECT_EQ (aValue, 3);
}

TEST (Base_UnorderedTypeMap, ConcurrentLookupsAgree)
{
    // A new table is made in each round because the lookups fill the cache: only the first ones of
    // a round compete to write, the later ones mostly read.
    for (int aRound = 0; aRound < 20; ++aRound) {
        TransientTable aTable;
        aTable.Bind (STANDARD_TYPE (Geom_Curve), 1);
        aTable.Bind (STANDARD_TYPE (Generator_TestTools::Entity), 2);
        std::vector<std::thread> aThreads;
        std::atomic<int> aWrong (0);
        for (int t = 0; t < 8; ++t) {
            // The loop variable t is captured by value because it changes while the threads run.
            // The table and the counter are captured by reference and outlive the threads, which
            // are joined within the round.
            aThreads.emplace_back ([&, t] {
                for (int i = 0; i < 200; ++i) {
                    int aValue = 0;
                    // A remainder of 0 asks for a curve and expects 1, a remainder of 1 asks for
                    // SubEntity and expects 2. A remainder of 2 asks for Geom_Geometry, the parent
                    // of the bound Geom_Curve, and expects a miss, as the search goes up and not
                    // down. Adding t makes threads 0, 1 and 2 start with different keys.
                    const bool isCurve = (i + t) % 3 == 0;
                    const bool isMissing = (i + t) % 3 == 2;
                    const Type aType = isCurve ? STANDARD_TYPE (Geom_BSplineCurve)
                                     : isMissing ? STANDARD_TYPE (Geom_Geometry) : STANDARD_TYPE (Generator_TestTools::SubEntity);
                    const bool isFound = aTable.Find (aType, aValue);
                    if (isFound == isMissing || (isFound && aValue != (isCurve ? 1 : 2))) {
                        ++aWrong;
                    }
                }
            });
        }
        // Joining comes before the counter is read, and a std::thread destroyed while still
        // joinable would terminate the program.
        for (std::thread& aThread : aThreads) {
            aThread.join();
        }
        EXPECT_EQ (aWrong, 0);
    }
}

TEST (Base_UnorderedTypeMap, PrintNames)
{
    std::ostringstream aShape;
    Base_UnorderedTypeMap_ShapeTraits::PrintName (TopAbs_COMPSOLID, aShape);
    EXPECT_EQ (aShape.str(), "COMPSOLID");
    std::ostringstream aBad;
    // 42 is no shape kind; the error is reported through the state of the stream.
    Base_UnorderedTypeMap_ShapeTraits::PrintName (static_cast<TopAbs_ShapeEnum> (42), aBad);
    EXPECT_TRUE (aBad.fail());
    std::ostringstream aTransient, aNull;
    Base_UnorderedTypeMap_TransientTraits::PrintName (STANDARD_TYPE (Geom_Line), aTransient);
    EXPECT_EQ (aTransient.str(), "Geom_Line");
    // A null descriptor prints nothing and leaves the stream good, unlike the invalid shape kind
    // above.
    Base_UnorderedTypeMap_TransientTraits::PrintName (Type(), aNull);
    EXPECT_TRUE (aNull.str().empty());
    EXPECT_FALSE (aNull.fail());

    // A null shape maps to the root kind, so its lookup uses the most general binding.
    EXPECT_EQ (Base_UnorderedTypeMap_ShapeTraits::TypeOf (TopoDS_Shape()), TopAbs_SHAPE);
    EXPECT_TRUE (Base_UnorderedTypeMap_TransientTraits::TypeOf (nullptr).IsNull());
    // Standard_Transient is the root class, so this is where a walk through the parents ends.
    EXPECT_FALSE (Base_UnorderedTypeMap_TransientTraits::HasAncestor (STANDARD_TYPE (Standard_Transient)));
}

}
