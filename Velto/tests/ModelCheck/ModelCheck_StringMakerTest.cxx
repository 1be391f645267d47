/*
 * Checks the words the string maker gives for enumeration values and geometry objects, in a markup
 * style and a display style. One table drives the test: each row wraps a call in a function of the
 * style flag and holds the two texts expected from it. The loop at the end calls every row once
 * with each flag value. To cover another word, add a row; the loop stays as it is.
 */
#include <ModelCheck_StringMaker.hxx>

#include <Geom2d_Line.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <gp_Ax2d.hxx>
#include <gp_Pln.hxx>

#include <gtest/gtest.h>

#include <functional>
#include <string>

using vi_StringMaker = velto::internal::ModelCheck_StringMaker;

// The report's words in both styles, unknown values included.
TEST (ModelCheck_StringMakerTest, Texts)
{
    typedef velto::ModelCheck_TopologyProblem T;
    // Markup words are lower case joined by hyphens, and display words are capitalised and mostly
    // separated by spaces. "B-Spline" and "PCurve" show that one form cannot be had from the other
    // by a plain replacement. "Undefined" is the same in both styles. Composite is a named problem
    // type that still gives "Undefined", as do the cast integers: TopAbs_ShapeEnum, for example,
    // ends with TopAbs_SHAPE at 8, so 9 names nothing.
    const struct
    {
        // Wrapping the call lets functions with different argument types share one table.
        // Continuity takes no style, so its rows ignore the flag and repeat one text in both
        // columns. The Geometry rows pass only an object and expect the name of its family: a
        // plane gives "surface", a 3D line "curve", a 2D line "pcurve" and a null "Undefined".
        std::function<vi_StringMaker::StringType (bool)> myText;
        const char*                                      myMarkup;
        const char*                                      myDisplay;
    } aCases[] = {
        { [] (bool m) { return vi_StringMaker::ProblemLevel (velto::ModelCheck_ErrorLevel::Error, m); }, "error", "Error" },
        { [] (bool m) { return vi_StringMaker::ProblemLevel (velto::ModelCheck_ErrorLevel::Warning3, m); }, "warning3", "Warning3" },
        { [] (bool m) { return vi_StringMaker::ProblemLevel (static_cast<velto::ModelCheck_ErrorLevel> (2), m); }, "Undefined", "Undefined" },
        { [] (bool m) { return vi_StringMaker::ProblemType (velto::ModelCheck_ProblemType::EdgeTolerance, m); }, "edge-tolerance", "Edge Tolerance" },
        { [] (bool m) { return vi_StringMaker::ProblemType (velto::ModelCheck_ProblemType::VertexTolerance, m); }, "vertex-tolerance", "Vertex Tolerance" },
        { [] (bool m) { return vi_StringMaker::ProblemType (velto::ModelCheck_ProblemType::Composite, m); }, "Undefined", "Undefined" },
        { [] (bool m) { return vi_StringMaker::ProblemType (static_cast<velto::ModelCheck_ProblemType> (10), m); }, "Undefined", "Undefined" },
        { [] (bool m) { return vi_StringMaker::TopoReason (T::BadEdgesOrientation, m); }, "bad-edges-orientation", "Bad Edges Orientation" },
        { [] (bool m) { return vi_StringMaker::TopoReason (T::RepeatingSubshape, m); }, "repeating-subshape", "Repeating Subshape" },
        { [] (bool m) { return vi_StringMaker::TopoReason (static_cast<T::ReasonEnum> (7), m); }, "Undefined", "Undefined" },
        { [] (bool) { return vi_StringMaker::Continuity (velto::ModelCheck_Continuity::C3); }, "C3", "C3" },
        { [] (bool) { return vi_StringMaker::Continuity (velto::ModelCheck_Continuity::CN); }, "CN", "CN" },
        { [] (bool) { return vi_StringMaker::Continuity (static_cast<velto::ModelCheck_Continuity> (7)); }, "Undefined", "Undefined" },
        { [] (bool m) { return vi_StringMaker::ShapeType (velto::ModelData_ST_BodyList, m); }, "body-list", "Body List" },
        { [] (bool m) { return vi_StringMaker::ShapeType (velto::ModelData_ST_Vertex, m); }, "vertex", "Vertex" },
        { [] (bool m) { return vi_StringMaker::ShapeType (velto::ModelData_ST_Undefined, m); }, "Undefined", "Undefined" },
        { [] (bool m) { return vi_StringMaker::ShapeType (TopAbs_COMPSOLID, m); }, "compsolid", "Compsolid" },
        { [] (bool m) { return vi_StringMaker::ShapeType (TopAbs_SHAPE, m); }, "shape", "Shape" },
        { [] (bool m) { return vi_StringMaker::ShapeType (static_cast<TopAbs_ShapeEnum> (9), m); }, "Undefined", "Undefined" },
        { [] (bool m) { return vi_StringMaker::SurfaceType (velto::ModelData_SrfT_LinearExtrusion, m); }, "linear-extrusion", "Linear Extrusion" },
        { [] (bool m) { return vi_StringMaker::SurfaceType (velto::ModelData_SrfT_BSpline, m); }, "b-spline", "B-Spline" },
        { [] (bool m) { return vi_StringMaker::SurfaceType (velto::ModelData_SrfT_Undefined, m); }, "Undefined", "Undefined" },
        { [] (bool m) { return vi_StringMaker::CurveType (velto::ModelData_CT_BSpline, m); }, "b-spline", "B-Spline" },
        { [] (bool m) { return vi_StringMaker::CurveType (velto::ModelData_CT_Trimmed, m); }, "trimmed", "Trimmed" },
        { [] (bool m) { return vi_StringMaker::CurveType (velto::ModelData_CT_Undefined, m); }, "Undefined", "Undefined" },
        { [] (bool m) { return vi_StringMaker::Geometry (new Geom_Plane (gp_Pln()), m); }, "surface", "Surface" },
        { [] (bool m) { return vi_StringMaker::Geometry (new Geom_Line (gp_Pnt(), gp_Dir (1, 0, 0)), m); }, "curve", "Curve" },
        { [] (bool m) { return vi_StringMaker::Geometry (new Geom2d_Line (gp_Ax2d()), m); }, "pcurve", "PCurve" },
        { [] (bool m) { return vi_StringMaker::Geometry (nullptr, m); }, "Undefined", "Undefined" },
    };
    for (const auto& aCase : aCases) {
        // The text is turned into a std::string so that the characters are compared; two plain C
        // strings would be compared by address.
        EXPECT_EQ (std::string (aCase.myText (true).c_str()), aCase.myMarkup);
        EXPECT_EQ (std::string (aCase.myText (false).c_str()), aCase.myDisplay);
    }
}
