#include <Base_GMapperTypeTraits.hxx>

#include <BRepBuilderAPI_MakeVertex.hxx>
#include <Geom_CartesianPoint.hxx>
#include <TopoDS_Vertex.hxx>

#include <gtest/gtest.h>
#include <tbb/parallel_for.h>

#include <set>
#include <vector>

namespace Base_GResultMapTest {

using namespace velto::internal;

typedef Base_GMapperTypeTraits<TopoDS_Shape>::ResultMapType                            ShapeMap;
typedef Base_GMapperTypeTraits<opencascade::handle<Standard_Transient>>::ResultMapType TransientMap;

const int THE_COUNT = 1024;

std::vector<TopoDS_Shape> Vertices()
{
    std::vector<TopoDS_Shape> aKeys;
    for (int i = 0; i < THE_COUNT; ++i) {
        aKeys.push_back (BRepBuilderAPI_MakeVertex (gp_Pnt (i, 0., 0.)).Vertex());
    }
    return aKeys;
}

std::vector<opencascade::handle<Standard_Transient>> Points()
{
    std::vector<opencascade::handle<Standard_Transient>> aKeys;
    for (int i = 0; i < THE_COUNT; ++i) {
        aKeys.push_back (new Geom_CartesianPoint (i, 0., 0.));
    }
    return aKeys;
}

//! Sources made one after the other sit at aligned, evenly spaced addresses:
//! their hashes must still reach most of the buckets of a table their size.
template <typename Map, typename Key>
void CheckSpread (const std::vector<Key>& theKeys)
{
    const typename Map::MapType::hasher aHash;
    std::set<size_t>                    aBuckets;
    for (const Key& aKey : theKeys) {
        aBuckets.insert (aHash (aKey) % theKeys.size());
    }
    EXPECT_GT (aBuckets.size(), theKeys.size() / 2);
}

//! The writers release and save what the map holds in the order they walk
//! it: the walk follows the inserts, not the hash, and a repeated source
//! keeps its first binder and place.
template <typename Map, typename Key>
void CheckOrder (const std::vector<Key>& theKeys)
{
    std::vector<Key> anOrder;
    for (size_t i = 0; i < theKeys.size(); i += 2) {
        anOrder.push_back (theKeys[theKeys.size() - 1 - i]);
        anOrder.push_back (theKeys[i]);
    }
    Map                                          aMap;
    std::vector<boost::intrusive_ptr<Base_Binder>> aBinders;
    for (size_t i = 0; i < anOrder.size(); ++i) {
        aBinders.emplace_back (new Base_Binder());
        if (i % 2) {
            EXPECT_TRUE (aMap.Bind (anOrder[i], aBinders.back()));
        } else {
            EXPECT_EQ (aMap.FindOrBind (anOrder[i], aBinders.back()), aBinders.back());
        }
    }
    for (size_t i = 0; i < anOrder.size(); i += 7) {
        const boost::intrusive_ptr<Base_Binder> anOther (new Base_Binder());
        EXPECT_FALSE (aMap.Bind (anOrder[i], anOther));
        EXPECT_EQ (aMap.FindOrBind (anOrder[i], anOther), aBinders[i]);
    }
    EXPECT_EQ (aMap.Size(), anOrder.size());

    size_t anIndex = 0;
    for (const auto& anEntry : aMap) {
        ASSERT_LT (anIndex, anOrder.size());
        EXPECT_TRUE (typename Map::MapType::key_equal() (anEntry.first, anOrder[anIndex])) << "entry " << anIndex;
        EXPECT_EQ (anEntry.second, aBinders[anIndex]);
        EXPECT_EQ (aMap.Find (anOrder[anIndex]), aBinders[anIndex]);
        ++anIndex;
    }
    EXPECT_EQ (anIndex, anOrder.size());
}

TEST (Base_GResultMap, ShapeHashesSpreadOverTheBuckets)
{
    CheckSpread<ShapeMap> (Vertices());
}

TEST (Base_GResultMap, TransientHashesSpreadOverTheBuckets)
{
    CheckSpread<TransientMap> (Points());
}

TEST (Base_GResultMap, ShapesAreWalkedInTheOrderOfInsertion)
{
    CheckOrder<ShapeMap> (Vertices());
}

TEST (Base_GResultMap, TransientsAreWalkedInTheOrderOfInsertion)
{
    CheckOrder<TransientMap> (Points());
}

//! A result kept under no source (a driver's auxiliary node) is walked in
//! its turn among the sources' entries, by the writers that release what
//! did not join the body, and is found by no lookup; keeps from many
//! threads at once each land once.
TEST (Base_GResultMap, KeptBindersAreWalkedInTheirTurnAndFoundByNoLookup)
{
    const std::vector<opencascade::handle<Standard_Transient>> aKeys = Points();
    TransientMap                                                aMap;
    std::vector<boost::intrusive_ptr<Base_Binder>>              aBinders;
    for (int i = 0; i < 4; ++i) {
        aBinders.emplace_back (new Base_Binder());
        if (i % 2) {
            aMap.Keep (aBinders.back());
        } else {
            EXPECT_TRUE (aMap.Bind (aKeys[i], aBinders.back()));
        }
    }
    EXPECT_EQ (aMap.Size(), 4u);
    EXPECT_FALSE (aMap.Find (opencascade::handle<Standard_Transient>()));
    EXPECT_FALSE (aMap.Find (aKeys[1]));
    size_t anIndex = 0;
    for (const auto& anEntry : aMap) {
        ASSERT_LT (anIndex, aBinders.size());
        EXPECT_EQ (anEntry.second, aBinders[anIndex]) << "entry " << anIndex;
        EXPECT_EQ (anEntry.first.get(), anIndex % 2 ? nullptr : aKeys[anIndex].get()) << "entry " << anIndex;
        ++anIndex;
    }
    EXPECT_EQ (anIndex, aBinders.size());

    TransientMap                                   aShared;
    std::vector<boost::intrusive_ptr<Base_Binder>> aKept (THE_COUNT);
    tbb::parallel_for (0, THE_COUNT, [&] (int i) {
        aKept[i].reset (new Base_Binder());
        aShared.Keep (aKept[i]);
    });
    std::set<const Base_Binder*> aWalked;
    for (const auto& anEntry : aShared) {
        EXPECT_TRUE (aWalked.insert (anEntry.second.get()).second);
    }
    EXPECT_EQ (aWalked.size(), aKept.size());
    aShared.ReleaseBinders();
    for (const auto& anEntry : aShared) {
        EXPECT_FALSE (anEntry.second);
    }
}

} // namespace Base_GResultMapTest
