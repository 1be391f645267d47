/*
 * Turns plain polygon lists into the vertex-face incidence that the mesh coder takes as input.
 * Both functions rest on one idea: a directed edge of one polygon has its twin, the reversed edge,
 * in the neighbouring polygon. Close looks for edges without a twin and caps the loops they form,
 * and MakeMesh follows twins from face to face to order the ring around each vertex. Open input
 * therefore goes through Close first and its result into MakeMesh. Groups, flags and small
 * attribute masks come from a seeded generator, so a given seed yields the same mesh again.
 */
#ifndef _JTCodec_MeshFixture_HeaderFile
#define _JTCodec_MeshFixture_HeaderFile

// Incidence meshes for the mesh coder's tests, built from polygon lists.

#include <JTCodec_DualVFMesh.hxx>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <vector>

namespace JTCodecTest {

using velto::internal::jtspec::BitVec;
using velto::internal::jtspec::DualVFMesh;

// One list of vertex indices per face. The last vertex connects back to the first and is not
// repeated.
typedef std::vector<std::vector<int32_t>> Polygons;

//! The incidence mesh of consistently oriented polygons: each vertex's ring
//! runs across the edge to the vertex before it in the current face, and an
//! open ring starts at the face whose following edge has no twin.
inline std::shared_ptr<DualVFMesh> MakeMesh (const Polygons& thePolygons, int32_t theVertices, uint32_t theSeed = 1)
{
    // With consistent orientation a directed edge belongs to one face. A second face with the same
    // edge would replace the first entry.
    std::map<std::pair<int32_t, int32_t>, int32_t> anEdges; // directed edge -> face
    std::vector<std::vector<int32_t>>              aFacesOf (static_cast<size_t> (theVertices));
    for (size_t f = 0; f < thePolygons.size(); ++f) {
        const std::vector<int32_t>& aPolygon = thePolygons[f];
        for (size_t k = 0; k < aPolygon.size(); ++k) {
            anEdges[{aPolygon[k], aPolygon[(k + 1) % aPolygon.size()]}] = static_cast<int32_t> (f);
            aFacesOf[static_cast<size_t> (aPolygon[k])].push_back (static_cast<int32_t> (f));
        }
    }
    auto aSlotOf = [&] (int32_t theFace, int32_t theVertex) {
        const std::vector<int32_t>& aPolygon = thePolygons[static_cast<size_t> (theFace)];
        // A vertex missing from the polygon would yield its size, so callers pass faces taken from
        // aFacesOf.
        return static_cast<int32_t> (std::find (aPolygon.begin(), aPolygon.end(), theVertex) - aPolygon.begin());
    };
    std::mt19937                aRandom (theSeed);
    std::shared_ptr<DualVFMesh> aMesh = std::make_shared<DualVFMesh>();
    for (int32_t v = 0; v < theVertices; ++v) {
        // The valence is fixed here from the collected faces, before the last loop fills the ring
        // slots.
        aMesh->newVtx (v, static_cast<int32_t> (aFacesOf[static_cast<size_t> (v)].size()), static_cast<uint16_t> (aRandom() & 0xFFFF));
        aMesh->setVtxGrp (v, static_cast<int32_t> (aRandom() % 5));
    }
    for (size_t f = 0; f < thePolygons.size(); ++f) {
        const int32_t d = static_cast<int32_t> (thePolygons[f].size());
        if (d > 64) {
            BitVec aMask;
            aMask.ReSize (d);
            // Every third slot carries an attribute: degree 65 sets bits 0, 3 up to 63, 22 in all.
            for (int32_t k = 0; k < d; k += 3) {
                aMask.set (k);
            }
            int32_t aCount = 0;
            for (int32_t k = 0; k < d; ++k) {
                aCount += aMask.test (k) ? 1 : 0;
            }
            aMesh->newFace (static_cast<int32_t> (f), d, aCount, aMask, 0);
            for (int32_t j = 0; j < aCount; ++j) {
                aMesh->setFaceAttr (static_cast<int32_t> (f), j, 1000 + j);
            }
        } else {
            // The draw is 0 to 6, cut to the slots of the face, so a face gets at most two
            // attributes and sometimes none.
            const uint64_t aMask  = (aRandom() % 7) & ((uint64_t (1) << d) - 1);
            const int32_t  aCount = __builtin_popcountll (aMask);
            aMesh->newFace (static_cast<int32_t> (f), d, aCount, aMask, 0);
            for (int32_t j = 0; j < aCount; ++j) {
                // Starting at 3 * f keeps these numbers distinct between faces: face 4 uses 12 and
                // 13 at most.
                aMesh->setFaceAttr (static_cast<int32_t> (f), j, static_cast<int32_t> (3 * f) + j);
            }
        }
        for (int32_t k = 0; k < d; ++k) {
            aMesh->setFaceVtx (static_cast<int32_t> (f), k, thePolygons[f][static_cast<size_t> (k)]);
        }
    }
    for (int32_t v = 0; v < theVertices; ++v) {
        const std::vector<int32_t>& aFaces = aFacesOf[static_cast<size_t> (v)];
        if (aFaces.empty()) {
            continue;
        }
        // In a closed ring any face may come first, so the first one listed is kept unless an open
        // side is found.
        int32_t aStart = aFaces.front();
        for (int32_t f : aFaces) {
            const std::vector<int32_t>& aPolygon = thePolygons[static_cast<size_t> (f)];
            const int32_t               anAfter  = aPolygon[static_cast<size_t> ((aSlotOf (f, v) + 1) % aPolygon.size())];
            if (anEdges.count ({anAfter, v}) == 0) {
                aStart = f;
            }
        }
        int32_t aFace = aStart;
        // The step limit ends a closed ring after one turn, and -1 ends an open one at its border.
        for (size_t s = 0; s < aFaces.size() && aFace >= 0; ++s) {
            aMesh->setVtxFace (v, static_cast<int32_t> (s), aFace);
            const std::vector<int32_t>& aPolygon = thePolygons[static_cast<size_t> (aFace)];
            // Adding the size before subtracting 1 keeps slot 0 from going below zero; in a
            // triangle it wraps to slot 2.
            const int32_t aBefore = aPolygon[static_cast<size_t> ((aSlotOf (aFace, v) + aPolygon.size() - 1) % aPolygon.size())];
            // The current face runs from aBefore to v, so the neighbour holds the edge from v to
            // aBefore.
            const auto    aTwin   = anEdges.find ({v, aBefore});
            aFace                 = aTwin == anEdges.end() ? -1 : aTwin->second;
        }
    }
    return aMesh;
}

//! Fills every hole with one face along its boundary, reversed: the coder's
//! rings are cyclic, so its meshes are closed.
inline Polygons Close (Polygons thePolygons)
{
    std::map<int32_t, int32_t> aNext;
    std::map<std::pair<int32_t, int32_t>, int> anEdges;
    for (const std::vector<int32_t>& aPolygon : thePolygons) {
        for (size_t k = 0; k < aPolygon.size(); ++k) {
            anEdges[{aPolygon[k], aPolygon[(k + 1) % aPolygon.size()]}] = 1;
        }
    }
    for (const auto& anEdge : anEdges) {
        if (anEdges.count ({anEdge.first.second, anEdge.first.first}) == 0) {
            // The map holds one outgoing border edge per vertex, so a vertex may lie on one hole
            // only.
            aNext[anEdge.first.first] = anEdge.first.second;
        }
    }
    while (!aNext.empty()) {
        std::vector<int32_t> aLoop;
        // Visited vertices are erased, so the walk stops on returning to its start, and the outer
        // loop then takes the next hole.
        for (int32_t v = aNext.begin()->first; aNext.count (v) != 0;) {
            aLoop.push_back (v);
            const int32_t w = aNext[v];
            aNext.erase (v);
            v = w;
        }
        // The border 0-1-2 becomes the cap 2, 1, 0, whose edges are the missing twins.
        std::reverse (aLoop.begin(), aLoop.end());
        thePolygons.push_back (aLoop);
    }
    return thePolygons;
}

} // namespace JTCodecTest

#endif
