// vrml_coin_oracle FILE.wrl: what Coin3D reads in a VRML file, as one JSON
// object on standard output. The VRML tests compare the converter's output
// with it: Coin is a reader we did not write.
//
//   {"shapes": [{"triangles": N, "degenerate": N, "lines": N, "area": A, "diffuse": [r,g,b] | null,
//                "colours": ["#RRGGBB", ...], "box": [minx,miny,minz,maxx,maxy,maxz] | null}, ...],
//    "triangles": N, "degenerate": N, "area": A, "lines": N, "shapes": N (as "count"), "box": [...],
//    "inlines_unread": N, "points": N}
//
// Areas and boxes are in the file's units with every transformation applied.
// "diffuse" is null when no material node set the colour the shape is drawn
// with. "degenerate" counts the triangles of no area among "triangles" (Coin
// draws them; a mesh writer may leave them out). "colours" lists, sorted,
// the diffuse colours the corners of the shape's triangles are drawn with
// where a node set them: a material's several values bound per part, face
// or vertex, or a Color node, which "diffuse" does not see. Shapes that give neither
// triangles nor line segments are not listed.
// "inlines_unread" counts the Inline files Coin could not read: it leaves
// such a file out of the scene with no more than a read error, so the
// reading lacks a part of the model. Read errors of a file read all the same
// (those, a texture not found) are on standard error.
// "points" counts the points of the Coordinate nodes Coin read, each node
// once however often it is used: the vertices a mesh's triangles share.
// Exit status: 0 read, 1 Coin cannot read the file (the reason on standard
// error), 2 wrong usage.

#include <Inventor/SbLinear.h>
#include <Inventor/SoDB.h>
#include <Inventor/SoInput.h>
#include <Inventor/SoPrimitiveVertex.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/VRMLnodes/SoVRMLCoordinate.h>
#include <Inventor/VRMLnodes/SoVRMLIndexedShape.h>
#include <Inventor/elements/SoLazyElement.h>
#include <Inventor/errors/SoDebugError.h>
#include <Inventor/errors/SoReadError.h>
#include <Inventor/nodes/SoSeparator.h>
#include <Inventor/nodes/SoShape.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace
{

// The node that set the diffuse colour of the current state is kept in the
// element's protected state; a member pointer taken in a derived class's
// scope reads it without touching the element.
class LazyElementPeek : public SoLazyElement
{
public:
  static constexpr auto THE_STATE = &LazyElementPeek::coinstate;
};

SbUniqueId diffuseNodeId (SoState* theState)
{
  const SoLazyElement* anElem = SoLazyElement::getInstance (theState);
  return (anElem->*LazyElementPeek::THE_STATE).diffusenodeid;
}

struct Box
{
  double Min[3] = { std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
                    std::numeric_limits<double>::max() };
  double Max[3] = { -std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
                    -std::numeric_limits<double>::max() };
  bool IsVoid = true;

  void Add (const SbVec3f& theP)
  {
    for (int i = 0; i < 3; ++i)
    {
      Min[i] = std::min (Min[i], double (theP[i]));
      Max[i] = std::max (Max[i], double (theP[i]));
    }
    IsVoid = false;
  }

  void Add (const Box& theOther)
  {
    if (theOther.IsVoid)
      return;
    for (int i = 0; i < 3; ++i)
    {
      Min[i] = std::min (Min[i], theOther.Min[i]);
      Max[i] = std::max (Max[i], theOther.Max[i]);
    }
    IsVoid = false;
  }
};

struct Shape
{
  long Triangles = 0;
  long Degenerate = 0;
  long Lines = 0;
  double Area = 0.0;
  bool HasDiffuse = false;
  SbColor Diffuse;
  std::set<std::string> Colours;
  Box Bounds;
};

struct Collector
{
  std::vector<Shape> Shapes;
  bool InShape = false;
};

SbVec3f worldPoint (SoCallbackAction* theAction, const SoPrimitiveVertex* theV)
{
  SbVec3f aP;
  theAction->getModelMatrix().multVecMatrix (theV->getPoint(), aP);
  return aP;
}

SoCallbackAction::Response onShapeStart (void* theData, SoCallbackAction* theAction, const SoNode*)
{
  Collector* aCol = static_cast<Collector*> (theData);
  Shape aShape;
  SbColor anAmbient, aDiffuse, aSpecular, anEmission;
  float aShininess = 0.0f, aTransparency = 0.0f;
  theAction->getMaterial (anAmbient, aDiffuse, aSpecular, anEmission, aShininess, aTransparency, 0);
  aShape.HasDiffuse = diffuseNodeId (theAction->getState()) != 0;
  aShape.Diffuse = aDiffuse;
  aCol->Shapes.push_back (aShape);
  aCol->InShape = true;
  return SoCallbackAction::CONTINUE;
}

void onTriangle (void* theData, SoCallbackAction* theAction, const SoPrimitiveVertex* theV1,
                 const SoPrimitiveVertex* theV2, const SoPrimitiveVertex* theV3)
{
  Collector* aCol = static_cast<Collector*> (theData);
  if (aCol->Shapes.empty())
    return;
  Shape& aShape = aCol->Shapes.back();
  const SbVec3f aP1 = worldPoint (theAction, theV1);
  const SbVec3f aP2 = worldPoint (theAction, theV2);
  const SbVec3f aP3 = worldPoint (theAction, theV3);
  const SbVec3d aD1 (aP2[0] - aP1[0], aP2[1] - aP1[1], aP2[2] - aP1[2]);
  const SbVec3d aD2 (aP3[0] - aP1[0], aP3[1] - aP1[1], aP3[2] - aP1[2]);
  const double anArea = 0.5 * aD1.cross (aD2).length();
  if (diffuseNodeId (theAction->getState()) != 0)
  {
    for (const SoPrimitiveVertex* aV : { theV1, theV2, theV3 })
    {
      SbColor anAmbient, aDiffuse, aSpecular, anEmission;
      float aShininess = 0.0f, aTransparency = 0.0f;
      theAction->getMaterial (anAmbient, aDiffuse, aSpecular, anEmission, aShininess, aTransparency, aV->getMaterialIndex());
      char aHex[8];
      std::snprintf (aHex, sizeof (aHex), "#%02X%02X%02X", int (std::lround (aDiffuse[0] * 255.f)),
                     int (std::lround (aDiffuse[1] * 255.f)), int (std::lround (aDiffuse[2] * 255.f)));
      aShape.Colours.insert (aHex);
    }
  }
  aShape.Area += anArea;
  ++aShape.Triangles;
  if (anArea == 0.0)
    ++aShape.Degenerate;
  aShape.Bounds.Add (aP1);
  aShape.Bounds.Add (aP2);
  aShape.Bounds.Add (aP3);
}

void onLine (void* theData, SoCallbackAction* theAction, const SoPrimitiveVertex* theV1,
             const SoPrimitiveVertex* theV2)
{
  Collector* aCol = static_cast<Collector*> (theData);
  if (aCol->Shapes.empty())
    return;
  Shape& aShape = aCol->Shapes.back();
  ++aShape.Lines;
  aShape.Bounds.Add (worldPoint (theAction, theV1));
  aShape.Bounds.Add (worldPoint (theAction, theV2));
}

std::string number (double theValue)
{
  if (!std::isfinite (theValue))
    return "null";
  char aBuf[64];
  std::snprintf (aBuf, sizeof (aBuf), "%.9g", theValue);
  return aBuf;
}

std::string boxJson (const Box& theBox)
{
  if (theBox.IsVoid)
    return "null";
  std::string aText = "[";
  for (int i = 0; i < 6; ++i)
  {
    aText += (i ? "," : "") + number (i < 3 ? theBox.Min[i] : theBox.Max[i - 3]);
  }
  return aText + "]";
}

std::string theReadErrors;

void onReadError (const SoError* theError, void*)
{
  theReadErrors += theError->getDebugString().getString();
  theReadErrors += "\n";
}

void onDebugError (const SoError* theError, void*)
{
  // Coin's warnings (a texture not found, an unknown extension) are noise to
  // a reader of geometry: keep them on standard error, apart from the JSON.
  std::fprintf (stderr, "%s\n", theError->getDebugString().getString());
}

} // namespace

int main (int argc, char** argv)
{
  if (argc != 2)
  {
    std::fprintf (stderr, "usage: vrml_coin_oracle FILE.wrl\n");
    return 2;
  }
  SoDB::init();
  SoReadError::setHandlerCallback (onReadError, nullptr);
  SoDebugError::setHandlerCallback (onDebugError, nullptr);

  SoInput anInput;
  if (!anInput.openFile (argv[1]))
  {
    std::fprintf (stderr, "vrml_coin_oracle: cannot open %s\n%s", argv[1], theReadErrors.c_str());
    return 1;
  }
  // Inline and texture names are relative to the file's own folder.
  const std::string aPath = argv[1];
  const std::string::size_type aSlash = aPath.find_last_of ('/');
  if (aSlash != std::string::npos)
    anInput.addDirectoryFirst (aPath.substr (0, aSlash).c_str());

  SoSeparator* aRoot = SoDB::readAll (&anInput);
  if (aRoot == nullptr)
  {
    std::fprintf (stderr, "vrml_coin_oracle: Coin cannot read %s\n%s", argv[1],
                  theReadErrors.empty() ? "" : theReadErrors.c_str());
    return 1;
  }
  aRoot->ref();

  Collector aCol;
  SoCallbackAction anAction;
  anAction.addPreCallback (SoShape::getClassTypeId(), onShapeStart, &aCol);
  anAction.addTriangleCallback (SoShape::getClassTypeId(), onTriangle, &aCol);
  anAction.addLineSegmentCallback (SoShape::getClassTypeId(), onLine, &aCol);
  anAction.apply (aRoot);

  long aTriangles = 0, aDegenerate = 0, aLines = 0, aShapes = 0;
  double anArea = 0.0;
  Box aBox;
  std::string aList;
  for (const Shape& aShape : aCol.Shapes)
  {
    if (aShape.Triangles == 0 && aShape.Lines == 0)
      continue;
    aTriangles += aShape.Triangles;
    aDegenerate += aShape.Degenerate;
    aLines += aShape.Lines;
    anArea += aShape.Area;
    aBox.Add (aShape.Bounds);
    std::string aDiffuse = "null";
    if (aShape.HasDiffuse)
    {
      aDiffuse = "[" + number (aShape.Diffuse[0]) + "," + number (aShape.Diffuse[1]) + ","
               + number (aShape.Diffuse[2]) + "]";
    }
    std::string aColours;
    for (const std::string& aColour : aShape.Colours)
      aColours += (aColours.empty() ? "\"" : ", \"") + aColour + "\"";
    aList += std::string (aShapes++ ? "," : "") + "\n  {\"triangles\": " + std::to_string (aShape.Triangles)
           + ", \"degenerate\": " + std::to_string (aShape.Degenerate) + ", \"lines\": " + std::to_string (aShape.Lines) + ", \"area\": " + number (aShape.Area)
           + ", \"diffuse\": " + aDiffuse + ", \"colours\": [" + aColours + "], \"box\": " + boxJson (aShape.Bounds) + "}";
  }
  // Inline files are read as the action reaches them: their errors are
  // known only now.
  long anInlinesUnread = 0;
  for (std::string::size_type aPos = 0; (aPos = theReadErrors.find ("Unable to read Inline file", aPos)) != std::string::npos;
       ++aPos)
    ++anInlinesUnread;
  // Coordinate nodes are fields of the face sets, which a search's paths
  // do not enter: the face sets the traversal draws name them.
  std::set<const SoNode*> aCoordinates;
  SoCallbackAction aFaceSets;
  aFaceSets.addPreCallback (
      SoVRMLIndexedShape::getClassTypeId(),
      [] (void* theSet, SoCallbackAction*, const SoNode* theNode) {
        const SoNode* aCoord = static_cast<const SoVRMLIndexedShape*> (theNode)->coord.getValue();
        if (aCoord != nullptr)
          static_cast<std::set<const SoNode*>*> (theSet)->insert (aCoord);
        return SoCallbackAction::CONTINUE;
      },
      &aCoordinates);
  aFaceSets.apply (aRoot);
  long aPoints = 0;
  for (const SoNode* aCoord : aCoordinates)
    if (aCoord->isOfType (SoVRMLCoordinate::getClassTypeId()))
      aPoints += static_cast<const SoVRMLCoordinate*> (aCoord)->point.getNum();
  std::printf ("{\"shapes\": [%s],\n \"count\": %ld, \"triangles\": %ld, \"degenerate\": %ld, \"area\": %s, "
               "\"lines\": %ld, \"box\": %s, \"inlines_unread\": %ld, \"points\": %ld}\n",
               aList.c_str(), aShapes, aTriangles, aDegenerate, number (anArea).c_str(), aLines, boxJson (aBox).c_str(),
               anInlinesUnread, aPoints);
  if (!theReadErrors.empty())
    std::fprintf (stderr, "%s", theReadErrors.c_str());
  aRoot->unref();
  return 0;
}
