// Writes the view cube's element table (constant arrays) from its committed
// description, tables/viewcube.txt.
//
//   viewcubegen <description> <output header>
//
// All arithmetic is done on integers in millionths: the description's numbers
// have at most six decimals and the axis maps only permute and negate, so every
// output number is exactly its six-decimal literal, a zero is never -0, and the
// seam points that neighbouring elements share come out bit-equal.

#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Num = long long;   // millionths of a model unit
using P3 = std::array<Num, 3>;
using Tri = std::array<int, 3>;

constexpr Num kPanel = 400000;   // a face panel's plane
constexpr Num kStripEnd = 160000; // an edge strip's end plane

[[noreturn]] void Fail (const std::string& theWhere, const std::string& theWhat)
{
  std::cerr << "viewcubegen: " << theWhere << ": " << theWhat << "\n";
  std::exit (1);
}

Num ParseNum (const std::string& theText, const std::string& theWhere)
{
  size_t i = 0;
  bool aNeg = false;
  if (i < theText.size() && (theText[i] == '-' || theText[i] == '+')) {
    aNeg = theText[i] == '-';
    ++i;
  }
  Num anInt = 0;
  size_t aDigits = 0;
  for (; i < theText.size() && std::isdigit (static_cast<unsigned char> (theText[i])); ++i, ++aDigits) {
    anInt = anInt * 10 + (theText[i] - '0');
  }
  Num aFrac = 0;
  int aPlaces = 0;
  if (i < theText.size() && theText[i] == '.') {
    for (++i; i < theText.size() && std::isdigit (static_cast<unsigned char> (theText[i])); ++i) {
      if (++aPlaces > 6) {
        Fail (theWhere, "more than six decimals in '" + theText + "'");
      }
      aFrac = aFrac * 10 + (theText[i] - '0');
    }
  }
  if (i != theText.size() || (aDigits == 0 && aPlaces == 0) || aDigits > 6) {
    Fail (theWhere, "not a number: '" + theText + "'");
  }
  for (; aPlaces < 6; ++aPlaces) {
    aFrac *= 10;
  }
  const Num aValue = anInt * 1000000 + aFrac;
  return aNeg ? -aValue : aValue;
}

// Image of (x, y, z): component i of the image is mySign[i] * source[myAxis[i]].
struct AxisMap
{
  std::array<int, 3> myAxis {0, 1, 2};
  std::array<int, 3> mySign {1, 1, 1};

  P3 Apply (const P3& theP) const
  {
    P3 aRes;
    for (int i = 0; i < 3; ++i) {
      aRes[i] = mySign[i] * theP[myAxis[i]];
    }
    return aRes;
  }

  bool IsMirror() const
  {
    int aSwaps = 0;
    for (int i = 0; i < 3; ++i) {
      for (int j = i + 1; j < 3; ++j) {
        aSwaps += myAxis[i] > myAxis[j] ? 1 : 0;
      }
    }
    const int aDet = (aSwaps % 2 ? -1 : 1) * mySign[0] * mySign[1] * mySign[2];
    return aDet < 0;
  }
};

// "+x", "-z", "y": an axis with its sign.
std::pair<int, int> ParseAxis (const std::string& theText, const std::string& theWhere)
{
  std::string aText = theText;
  int aSign = 1;
  if (!aText.empty() && (aText[0] == '-' || aText[0] == '+')) {
    aSign = aText[0] == '-' ? -1 : 1;
    aText.erase (0, 1);
  }
  if (aText == "x") return {0, aSign};
  if (aText == "y") return {1, aSign};
  if (aText == "z") return {2, aSign};
  Fail (theWhere, "not an axis: '" + theText + "'");
}

AxisMap ParseMap (const std::vector<std::string>& theWords, size_t theFirst, const std::string& theWhere)
{
  if (theWords.size() < theFirst + 3) {
    Fail (theWhere, "an axis map needs three axes");
  }
  AxisMap aMap;
  std::array<bool, 3> aUsed {false, false, false};
  for (int i = 0; i < 3; ++i) {
    const auto anAxis = ParseAxis (theWords[theFirst + i], theWhere);
    if (aUsed[anAxis.first]) {
      Fail (theWhere, "an axis map must use each axis once");
    }
    aUsed[anAxis.first] = true;
    aMap.myAxis[i] = anAxis.first;
    aMap.mySign[i] = anAxis.second;
  }
  return aMap;
}

struct Mesh
{
  std::vector<P3> myPositions;
  std::vector<P3> myNormals;
  std::vector<Tri> myTriangles;

  void Append (const Mesh& theOther)
  {
    const int anOffset = static_cast<int> (myPositions.size());
    myPositions.insert (myPositions.end(), theOther.myPositions.begin(), theOther.myPositions.end());
    myNormals.insert (myNormals.end(), theOther.myNormals.begin(), theOther.myNormals.end());
    for (const Tri& t : theOther.myTriangles) {
      myTriangles.push_back ({t[0] + anOffset, t[1] + anOffset, t[2] + anOffset});
    }
  }
};

// Vertices renumbered in the order in which the triangle list first uses them.
Mesh RenumberByFirstUse (const Mesh& theMesh)
{
  std::vector<int> aNew (theMesh.myPositions.size(), -1);
  Mesh aRes;
  for (const Tri& t : theMesh.myTriangles) {
    Tri aTri;
    for (int c = 0; c < 3; ++c) {
      int& aNumber = aNew[t[c]];
      if (aNumber < 0) {
        aNumber = static_cast<int> (aRes.myPositions.size());
        aRes.myPositions.push_back (theMesh.myPositions[t[c]]);
        aRes.myNormals.push_back (theMesh.myNormals[t[c]]);
      }
      aTri[c] = aNumber;
    }
    aRes.myTriangles.push_back (aTri);
  }
  return aRes;
}

// A mirror would turn every triangle clockwise seen from outside: exchanging two
// corners turns it back, and the numbering by first use follows the new order.
Mesh Transform (const Mesh& theMesh, const AxisMap& theMap)
{
  Mesh aRes = theMesh;
  for (P3& p : aRes.myPositions) p = theMap.Apply (p);
  for (P3& n : aRes.myNormals) n = theMap.Apply (n);
  if (!theMap.IsMirror()) {
    return aRes;
  }
  for (Tri& t : aRes.myTriangles) std::swap (t[1], t[2]);
  return RenumberByFirstUse (aRes);
}

using PairTable = std::vector<std::array<Num, 2>>;

// A shift or inset override: in the plane myFixedAxis = myFixedValue, the
// point (u = old[j][0], v = old[j][1]) takes the values of new[j].
struct Override
{
  bool myIsShift = false;
  int myFixedAxis = 0;
  Num myFixedValue = 0;
  int myU = 0, myUSign = 1, myV = 0, myVSign = 1;
  std::string myWhere;

  void Apply (Mesh& theMesh, const PairTable& theOld, const PairTable& theNew) const
  {
    for (size_t j = 0; j < theOld.size(); ++j) {
      if (theOld[j] == theNew[j]) {
        continue;
      }
      P3 anOld, aNew;
      anOld[myFixedAxis] = aNew[myFixedAxis] = myFixedValue;
      anOld[myU] = myUSign * theOld[j][0];
      anOld[myV] = myVSign * theOld[j][1];
      aNew[myU] = myUSign * theNew[j][0];
      aNew[myV] = myVSign * theNew[j][1];
      int aHits = 0;
      for (P3& p : theMesh.myPositions) {
        if (p == anOld) {
          p = aNew;
          ++aHits;
        }
      }
      if (aHits == 0) {
        Fail (myWhere, "the override finds no point " + std::to_string (j) + " on the element");
      }
    }
  }
};

struct Element
{
  enum Kind { Face, Edge, Corner } myKind = Face;
  int myValue = -1;
  std::string myLabel;
  AxisMap myMap;
  std::array<bool, 2> myInsetEnds {false, false}; // edge strips: base ends -0.16, +0.16
  std::vector<Override> myOverrides;
  std::string myWhere;
};

struct Description
{
  PairTable myCurve, myShifted, myTrue, myInset;
  std::vector<P3> myArcNormals;
  Mesh myFace;
  P3 myFaceNormal {0, 0, 0};
  bool myHasFaceNormal = false;
  std::vector<std::pair<int, bool>> myEdgeVertices; // arc point, end at +0.16
  Mesh myEdge;
  Mesh myPatch;
  std::vector<AxisMap> myPatchMaps;
  std::vector<Element> myElements;
};

Description Read (const std::string& thePath)
{
  std::ifstream aFile (thePath);
  if (!aFile) {
    Fail (thePath, "cannot open");
  }
  Description aDesc;
  std::string aLine;
  int aLineNo = 0;
  while (std::getline (aFile, aLine)) {
    ++aLineNo;
    const std::string aWhere = thePath + ":" + std::to_string (aLineNo);
    const size_t aHash = aLine.find ('#');
    if (aHash != std::string::npos) {
      aLine.erase (aHash);
    }
    std::istringstream aStream (aLine);
    std::vector<std::string> aWords;
    for (std::string w; aStream >> w;) {
      aWords.push_back (w);
    }
    if (aWords.empty()) {
      continue;
    }
    const std::string& aKey = aWords[0];
    auto aNeed = [&] (size_t theCount) {
      if (aWords.size() != theCount + 1) {
        Fail (aWhere, "'" + aKey + "' takes " + std::to_string (theCount) + " values");
      }
    };
    auto aNum = [&] (size_t i) { return ParseNum (aWords[i], aWhere); };
    auto anIndex = [&] (size_t i) {
      const Num n = aNum (i);
      if (n < 0 || n % 1000000 != 0) {
        Fail (aWhere, "not a vertex number: '" + aWords[i] + "'");
      }
      return static_cast<int> (n / 1000000);
    };
    if (aKey == "curve" || aKey == "shifted" || aKey == "true" || aKey == "inset") {
      if (aKey == "inset" && aWords.size() == 4) {
        // An override line: inset <end> <u> <v>.
      } else {
        aNeed (2);
        PairTable& aTable = aKey == "curve" ? aDesc.myCurve
                          : aKey == "shifted" ? aDesc.myShifted
                          : aKey == "true" ? aDesc.myTrue : aDesc.myInset;
        aTable.push_back ({aNum (1), aNum (2)});
        continue;
      }
    }
    if (aKey == "shift" || aKey == "inset") {
      aNeed (3);
      if (aDesc.myElements.empty() || aDesc.myElements.back().myKind == Element::Edge) {
        Fail (aWhere, "an override belongs after a face or corner line");
      }
      Override anOverride;
      anOverride.myIsShift = aKey == "shift";
      anOverride.myWhere = aWhere;
      const auto aFixed = ParseAxis (aWords[1], aWhere);
      const auto aU = ParseAxis (aWords[2], aWhere);
      const auto aV = ParseAxis (aWords[3], aWhere);
      if (aFixed.first == aU.first || aFixed.first == aV.first || aU.first == aV.first) {
        Fail (aWhere, "an override needs three different axes");
      }
      anOverride.myFixedAxis = aFixed.first;
      anOverride.myFixedValue = aFixed.second * (anOverride.myIsShift ? kPanel : kStripEnd);
      anOverride.myU = aU.first;
      anOverride.myUSign = aU.second;
      anOverride.myV = aV.first;
      anOverride.myVSign = aV.second;
      aDesc.myElements.back().myOverrides.push_back (anOverride);
    } else if (aKey == "arcnormal") {
      aNeed (3);
      aDesc.myArcNormals.push_back ({aNum (1), aNum (2), aNum (3)});
    } else if (aKey == "face.vertex") {
      aNeed (3);
      aDesc.myFace.myPositions.push_back ({aNum (1), aNum (2), aNum (3)});
    } else if (aKey == "face.normal") {
      aNeed (3);
      aDesc.myFaceNormal = {aNum (1), aNum (2), aNum (3)};
      aDesc.myHasFaceNormal = true;
    } else if (aKey == "face.triangle" || aKey == "edge.triangle" || aKey == "patch.triangle") {
      aNeed (3);
      Mesh& aMesh = aKey == "face.triangle" ? aDesc.myFace : aKey == "edge.triangle" ? aDesc.myEdge : aDesc.myPatch;
      aMesh.myTriangles.push_back ({anIndex (1), anIndex (2), anIndex (3)});
    } else if (aKey == "edge.vertex") {
      aNeed (2);
      if (aWords[2] != "-" && aWords[2] != "+") {
        Fail (aWhere, "an edge vertex's end is - or +");
      }
      aDesc.myEdgeVertices.push_back ({anIndex (1), aWords[2] == "+"});
    } else if (aKey == "patch.vertex") {
      aNeed (6);
      aDesc.myPatch.myPositions.push_back ({aNum (1), aNum (2), aNum (3)});
      aDesc.myPatch.myNormals.push_back ({aNum (4), aNum (5), aNum (6)});
    } else if (aKey == "patch") {
      aNeed (4);
      if (anIndex (1) != static_cast<int> (aDesc.myPatchMaps.size())) {
        Fail (aWhere, "patches are listed in order");
      }
      aDesc.myPatchMaps.push_back (ParseMap (aWords, 2, aWhere));
    } else if (aKey == "face" || aKey == "edge" || aKey == "corner") {
      Element anElement;
      anElement.myWhere = aWhere;
      anElement.myValue = anIndex (1);
      if (aKey == "face") {
        aNeed (5);
        anElement.myKind = Element::Face;
        anElement.myLabel = aWords[2];
        anElement.myMap = ParseMap (aWords, 3, aWhere);
      } else if (aKey == "edge") {
        aNeed (6);
        anElement.myKind = Element::Edge;
        anElement.myMap = ParseMap (aWords, 2, aWhere);
        for (int e = 0; e < 2; ++e) {
          const std::string& aSection = aWords[5 + e];
          if (aSection != "true" && aSection != "inset") {
            Fail (aWhere, "an end section is true or inset");
          }
          anElement.myInsetEnds[e] = aSection == "inset";
        }
      } else {
        aNeed (4);
        anElement.myKind = Element::Corner;
        anElement.myMap = ParseMap (aWords, 2, aWhere);
      }
      if (anElement.myValue != static_cast<int> (aDesc.myElements.size())) {
        Fail (aWhere, "elements are listed in the order of their values");
      }
      aDesc.myElements.push_back (anElement);
    } else {
      Fail (aWhere, "unknown keyword '" + aKey + "'");
    }
  }

  const std::string aWhere = thePath;
  auto aCheck = [&] (bool theOk, const std::string& theWhat) {
    if (!theOk) Fail (aWhere, theWhat);
  };
  aCheck (aDesc.myCurve.size() == 7 && aDesc.myShifted.size() == 7, "a corner curve has seven points");
  aCheck (aDesc.myTrue.size() == 7 && aDesc.myInset.size() == 7 && aDesc.myArcNormals.size() == 7,
          "a strip section has seven arc points");
  aCheck (aDesc.myHasFaceNormal, "the face normal is missing");
  aCheck (aDesc.myPatchMaps.size() == 6, "a corner cap has six patches");
  aCheck (aDesc.myElements.size() == 26, "the cube has 26 elements");
  const auto aCheckMesh = [&] (const Mesh& theMesh, size_t theVertices, const std::string& theName) {
    for (const Tri& t : theMesh.myTriangles) {
      for (int c : t) {
        aCheck (c >= 0 && static_cast<size_t> (c) < theVertices, theName + ": vertex number out of range");
      }
    }
  };
  aCheckMesh (aDesc.myFace, aDesc.myFace.myPositions.size(), "face");
  aCheckMesh (aDesc.myEdge, aDesc.myEdgeVertices.size(), "edge");
  aCheckMesh (aDesc.myPatch, aDesc.myPatch.myPositions.size(), "patch");
  for (const auto& v : aDesc.myEdgeVertices) {
    aCheck (v.first >= 0 && v.first < 7, "edge: arc point out of range");
  }
  for (const Element& e : aDesc.myElements) {
    const bool aKindOk = e.myValue < 6 ? e.myKind == Element::Face
                       : e.myValue < 18 ? e.myKind == Element::Edge : e.myKind == Element::Corner;
    if (!aKindOk) Fail (e.myWhere, "wrong kind of element for its value");
  }
  return aDesc;
}

Mesh BuildFace (const Description& theDesc, const Element& theElement)
{
  Mesh aBase = theDesc.myFace;
  aBase.myNormals.assign (aBase.myPositions.size(), theDesc.myFaceNormal);
  Mesh aMesh = Transform (aBase, theElement.myMap);
  for (const Override& o : theElement.myOverrides) {
    if (!o.myIsShift) Fail (o.myWhere, "a face panel holds no strip section");
    o.Apply (aMesh, theDesc.myCurve, theDesc.myShifted);
  }
  return aMesh;
}

Mesh BuildEdge (const Description& theDesc, const Element& theElement)
{
  Mesh aBase;
  for (const auto& v : theDesc.myEdgeVertices) {
    const PairTable& aSection = theElement.myInsetEnds[v.second ? 1 : 0] ? theDesc.myInset : theDesc.myTrue;
    aBase.myPositions.push_back ({aSection[v.first][0], aSection[v.first][1], v.second ? kStripEnd : -kStripEnd});
    aBase.myNormals.push_back (theDesc.myArcNormals[v.first]);
  }
  aBase.myTriangles = theDesc.myEdge.myTriangles;
  return Transform (aBase, theElement.myMap);
}

Mesh BuildCorner (const Description& theDesc, const Element& theElement)
{
  Mesh aCap;
  for (const AxisMap& aPatchMap : theDesc.myPatchMaps) {
    aCap.Append (Transform (theDesc.myPatch, aPatchMap));
  }
  Mesh aMesh = Transform (aCap, theElement.myMap);
  for (const Override& o : theElement.myOverrides) {
    o.Apply (aMesh, o.myIsShift ? theDesc.myCurve : theDesc.myTrue, o.myIsShift ? theDesc.myShifted : theDesc.myInset);
  }
  return aMesh;
}

std::string Literal (Num theValue)
{
  char aBuf[32];
  const Num anAbs = theValue < 0 ? -theValue : theValue;
  std::snprintf (aBuf, sizeof (aBuf), "%s%lld.%06lld", theValue < 0 ? "-" : "", anAbs / 1000000, anAbs % 1000000);
  return aBuf;
}

template <typename T, typename F>
void WriteArray (std::ostream& theOut, const char* theType, const char* theName, const std::vector<T>& theValues,
                 size_t thePerLine, F theFormat)
{
  theOut << "static constexpr " << theType << " " << theName << "[" << theValues.size() << "] = {";
  for (size_t i = 0; i < theValues.size(); ++i) {
    theOut << (i % thePerLine == 0 ? "\n  " : " ") << theFormat (theValues[i]) << ",";
  }
  theOut << "\n};\n\n";
}

} // namespace

int main (int argc, char** argv)
{
  if (argc != 3 && argc != 4) {
    std::cerr << "usage: viewcubegen <description> <output header> [namespace]\n";
    return 2;
  }
  // Two cubes are built from their own descriptions into their own
  // namespaces of one library set (the kit's and the desktop view's).
  const std::string aNamespace = argc == 4 ? argv[3] : "ViewCubeTable";
  std::string aSource = argv[1];
  const size_t aSlash = aSource.find_last_of ('/');
  if (aSlash != std::string::npos) {
    aSource = aSource.substr (aSlash + 1);
  }
  const Description aDesc = Read (argv[1]);

  std::vector<Num> aPositions, aNormals;
  std::vector<int> anIndices;
  std::ostringstream anElements;
  for (const Element& e : aDesc.myElements) {
    const Mesh aMesh = e.myKind == Element::Face ? BuildFace (aDesc, e)
                     : e.myKind == Element::Edge ? BuildEdge (aDesc, e) : BuildCorner (aDesc, e);
    anElements << "  {" << aPositions.size() << ", " << aMesh.myPositions.size() * 3 << ", " << anIndices.size() << ", "
               << aMesh.myTriangles.size() * 3 << ", \"" << e.myLabel << "\"},\n";
    for (size_t i = 0; i < aMesh.myPositions.size(); ++i) {
      aPositions.insert (aPositions.end(), aMesh.myPositions[i].begin(), aMesh.myPositions[i].end());
      aNormals.insert (aNormals.end(), aMesh.myNormals[i].begin(), aMesh.myNormals[i].end());
    }
    for (const Tri& t : aMesh.myTriangles) {
      anIndices.insert (anIndices.end(), t.begin(), t.end());
    }
  }

  std::ostringstream anOut;
  anOut << "// Generated by viewcubegen from " << aSource << ". Do not edit.\n"
           "#pragma once\n\n"
           "#include <cstddef>\n#include <cstdint>\n\n"
           "namespace velto {\nnamespace internal {\nnamespace " << aNamespace << " {\n\n"
           "// One element: its numbers in Positions and Normals, its indices in Indices.\n"
           "struct Element\n{\n  std::size_t First;\n  std::size_t Count;\n  std::size_t FirstIndex;\n"
           "  std::size_t IndexCount;\n  const char* Label;\n};\n\n";
  WriteArray (anOut, "double", "Positions", aPositions, 6, Literal);
  WriteArray (anOut, "double", "Normals", aNormals, 6, Literal);
  WriteArray (anOut, "std::int32_t", "Indices", anIndices, 12, [] (int i) { return std::to_string (i); });
  anOut << "static constexpr Element Elements[" << aDesc.myElements.size() << "] = {\n" << anElements.str() << "};\n\n"
        << "} // namespace " << aNamespace << "\n} // namespace internal\n} // namespace velto\n";

  // Only a changed table is written, so that an unchanged one rebuilds nothing.
  {
    std::ifstream anOld (argv[2], std::ios::binary);
    std::ostringstream anOldText;
    anOldText << anOld.rdbuf();
    if (anOld && anOldText.str() == anOut.str()) {
      return 0;
    }
  }
  std::ofstream aFile (argv[2], std::ios::binary | std::ios::trunc);
  aFile << anOut.str();
  if (!aFile.flush()) {
    std::cerr << "viewcubegen: cannot write " << argv[2] << "\n";
    return 1;
  }
  return 0;
}
