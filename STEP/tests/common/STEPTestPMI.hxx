/*
 * Turns a PMI table into one string per PMI data, so that a test can compare tables as lists of
 * text. DataTexts walks the table and DataText builds each string from the type, the name, the
 * graphics in braces and the semantic components. The semantic and graphical parts are read by
 * visitors that append to their own myText as the library calls them, so the order of the pieces
 * is the order of the visit. Because the visitors accumulate, each separate piece of text needs a
 * fresh one.
 */
#ifndef _STEPTestPMI_HeaderFile
#define _STEPTestPMI_HeaderFile

// PMI tables as short texts that compare: each PMI data's type, name,
// graphics and semantic components with their attributes.

#include <Base_Helper.hxx>
#include <Base_UTF16String.hxx>
#include <ModelData_PMICamera.hxx>
#include <ModelData_PMICompositeOutline.hxx>
#include <ModelData_PMICurveOutline.hxx>
#include <ModelData_PMIData.hxx>
#include <ModelData_PMIDatumComponent.hxx>
#include <ModelData_PMIDatumRefAttribute.hxx>
#include <ModelData_PMIDatumRefCompartmentAttribute.hxx>
#include <ModelData_PMIDatumTargetAttribute.hxx>
#include <ModelData_PMIDimensionComponent.hxx>
#include <ModelData_PMIDisplacementAttribute.hxx>
#include <ModelData_PMIGeometricToleranceComponent.hxx>
#include <ModelData_PMIGraphicalElement.hxx>
#include <ModelData_PMIGraphicalElementComponentVisitor.hxx>
#include <ModelData_PMILengthUnitAttribute.hxx>
#include <ModelData_PMILimitsAndFitsAttribute.hxx>
#include <ModelData_PMIMaximumValueAttribute.hxx>
#include <ModelData_PMIModifierAttribute.hxx>
#include <ModelData_PMIModifierWithValueAttribute.hxx>
#include <ModelData_PMIOutlineVisitor.hxx>
#include <ModelData_PMIOutlinedComponent.hxx>
#include <ModelData_PMIPlane.hxx>
#include <ModelData_PMIPlusMinusBoundsAttribute.hxx>
#include <ModelData_PMIPolyOutline.hxx>
#include <ModelData_PMIQualifierAttribute.hxx>
#include <ModelData_PMIRangeAttribute.hxx>
#include <ModelData_PMISavedView.hxx>
#include <ModelData_PMISemanticAttributeVisitor.hxx>
#include <ModelData_PMISemanticElement.hxx>
#include <ModelData_PMISemanticElementComponentVisitor.hxx>
#include <ModelData_PMITable.hxx>
#include <ModelData_PMITriangulatedComponent.hxx>
#include <ModelData_PolyLineSet.hxx>

#include <sstream>
#include <string>
#include <vector>

namespace STEPTestPMI {

namespace vi = velto::internal;

// The std::string is made before the temporary from ToUTF8 goes away, so the result can be kept.
inline std::string Utf8 (const velto::Base_UTF16String& theText)
{
    return theText.ToUTF8().Data();
}

inline std::string Number (double theValue)
{
    std::ostringstream aText;
    aText.precision (9);
    aText << theValue;
    return aText.str();
}

//! Semantic attributes as short texts ("unit mm, pm 0.1/-0.1").
class AttributeText : public velto::ModelData_PMISemanticAttributeVisitor
{
public:
    void operator() (const velto::ModelData_PMIModifierAttribute& theAttribute) override { Put ("mod " + Utf8 (theAttribute.Modifier())); }
    void operator() (const velto::ModelData_PMIModifierWithValueAttribute& theAttribute) override
    {
        Put ("modval " + Utf8 (theAttribute.Modifier()) + " " + Number (theAttribute.Value()));
    }
    void operator() (const velto::ModelData_PMIQualifierAttribute& theAttribute) override { Put ("qual " + Utf8 (theAttribute.Qualifier())); }
    void operator() (const velto::ModelData_PMIPlusMinusBoundsAttribute& theAttribute) override
    {
        // The upper bound comes first, so bounds of 0.1 and -0.1 read "pm 0.1/-0.1". Ranges follow
        // the same order.
        Put ("pm " + Number (theAttribute.UpperBound()) + "/" + Number (theAttribute.LowerBound()));
    }
    void operator() (const velto::ModelData_PMIRangeAttribute& theAttribute) override
    {
        Put ("range " + Number (theAttribute.UpperLimit()) + "/" + Number (theAttribute.LowerLimit()));
    }
    void operator() (const velto::ModelData_PMILimitsAndFitsAttribute& theAttribute) override
    {
        Put ("fits " + Utf8 (theAttribute.Type()) + ":" + Utf8 (theAttribute.Value()));
    }
    void operator() (const velto::ModelData_PMIDatumTargetAttribute& theAttribute) override
    {
        Put ("target " + std::to_string (theAttribute.Index()) + " " + Utf8 (theAttribute.Description()));
    }
    void operator() (const velto::ModelData_PMIDatumRefAttribute& theAttribute) override
    {
        // The precedence and the label are joined without a space: precedence 1 and label A give
        // "ref 1A".
        Put ("ref " + std::to_string (theAttribute.Precedence()) + Utf8 (theAttribute.TargetLabel()));
    }
    // A compartment holds attributes of its own. They go through a second AttributeText, whose
    // separators start afresh, and come back as one bracketed entry, modifiers before references:
    // "[mod X, ref 1A]".
    void operator() (const velto::ModelData_PMIDatumRefCompartmentAttribute& theAttribute) override
    {
        AttributeText anInner;
        for (uint64_t i = 0; i < theAttribute.NumberOfModifierAttributes(); ++i) {
            theAttribute.ModifierAttribute (i).Accept (anInner);
        }
        for (uint64_t i = 0; i < theAttribute.NumberOfReferences(); ++i) {
            theAttribute.Reference (i).Accept (anInner);
        }
        Put ("[" + anInner.myText + "]");
    }
    void operator() (const velto::ModelData_PMIMaximumValueAttribute& theAttribute) override { Put ("max " + Number (theAttribute.MaxValue())); }
    void operator() (const velto::ModelData_PMIDisplacementAttribute& theAttribute) override
    {
        Put ("disp " + Number (theAttribute.Displacement()));
    }
    void operator() (const velto::ModelData_PMILengthUnitAttribute& theAttribute) override
    {
        Put ("unit " + Utf8 (vi::Base_Helper::UnitSymbol (theAttribute.Unit())));
    }
    // Only the presence of the attribute is written, so tables that differ just in the angle unit
    // give equal texts.
    void operator() (const velto::ModelData_PMIAngleUnitAttribute&) override { Put ("angle unit"); }

    std::string myText;

private:
    // The comma goes before each entry but the first, which is recognised by myText still being
    // empty.
    void Put (const std::string& theText) { myText += (myText.empty() ? "" : ", ") + theText; }
};

//! A semantic element as "D(A) T(0.05: unit mm, [ref 1A])" texts.
class ComponentText : public velto::ModelData_PMISemanticElementComponentVisitor
{
public:
    // The head opens the bracket and Put closes it, after any attributes. The head's first letter
    // also tells Put which counter to raise.
    void operator() (const velto::ModelData_PMIDimensionComponent& theComponent) override
    {
        Put ("N(" + Number (theComponent.NominalValue()), theComponent);
    }
    void operator() (const velto::ModelData_PMIGeometricToleranceComponent& theComponent) override
    {
        Put ("T(" + Number (theComponent.Magnitude()), theComponent);
    }
    void operator() (const velto::ModelData_PMIDatumComponent& theComponent) override { Put ("D(" + Utf8 (theComponent.Label()), theComponent); }

    // Both this text and the counts below grow over every element the visitor is given, so one
    // visitor can total a whole table.
    std::string myText;
    int         myCounts[3] = { 0, 0, 0 }; //!< dimensions, tolerances, datums

private:
    // Adds one component and counts it. A tolerance of 0.05 with a millimetre unit becomes
    // "T(0.05: unit mm)"; without attributes the colon is left out, as in "D(A)".
    void Put (const std::string& theHead, const velto::ModelData_PMISemanticElementComponent& theComponent)
    {
        // A new visitor for each component keeps the attributes of one from running into the next.
        AttributeText anAttributes;
        theComponent.Accept (anAttributes);
        myText += (myText.empty() ? "" : " ") + theHead + (anAttributes.myText.empty() ? "" : ": " + anAttributes.myText) + ")";
        // N raises the first counter, T the second and any other letter the third. A head for a
        // new kind of component would be counted as a datum unless this choice is extended.
        ++myCounts[theHead[0] == 'N' ? 0 : theHead[0] == 'T' ? 1 : 2];
    }
};

//! A graphical element as "plane outline(poly 2 curves 1) triangles 12".
class GraphicsText : public velto::ModelData_PMIGraphicalElementComponentVoidVisitor, public velto::ModelData_PMIOutlineVoidVisitor
{
public:
    using velto::ModelData_PMIGraphicalElementComponentVoidVisitor::operator();
    using velto::ModelData_PMIOutlineVoidVisitor::operator();

    void operator() (const velto::ModelData_PMIOutlinedComponent& theComponent) override
    {
        Put ("outline(");
        // Keeps a space from following the opening bracket: the outline's first entry is written
        // as if it began the text.
        myFirst = true;
        // The outline is read by this same object through its other visitor base, so its entries
        // land in myText between the brackets.
        theComponent.Outline().Accept (static_cast<velto::ModelData_PMIOutlineVisitor&> (*this));
        myText += ")";
        // Needed when the outline wrote nothing: the flag would still be set, and the next
        // component would follow the closing bracket without a space.
        myFirst = false;
    }
    void operator() (const velto::ModelData_PMITriangulatedComponent& theComponent) override
    {
        Put ("triangles " + std::to_string (theComponent.TriangleSet().NumberOfFaces()));
    }
    void operator() (const velto::ModelData_PMIPolyOutline& theOutline) override
    {
        Put ("poly " + std::to_string (theOutline.LineSet().NumberOfPolyLines()));
    }
    void operator() (const velto::ModelData_PMICurveOutline& theOutline) override { Put ("curves " + std::to_string (theOutline.NumberOfCurves())); }

    // Public because DataText adds the word for the plane itself, before the components are
    // visited.
    void Put (const std::string& theText)
    {
        myText += (myFirst ? "" : " ") + theText;
        myFirst = false;
    }

    std::string myText;
    // A flag is used instead of testing myText for emptiness because the separator must also be
    // left out in the middle of the text, right after "outline(".
    bool        myFirst = true;
};

//! "type 'name' {graphics} semantics" of one PMI data; its semantic
//! components also counted into theCounts.
inline std::string DataText (const velto::ModelData_PMIData& theData, ComponentText& theCounts)
{
    // The type is written as its enumeration number, so expected texts depend on the values of
    // that enumeration.
    std::string aText = std::to_string (static_cast<int> (theData.Type())) + " '" + Utf8 (theData.Name()) + "'";
    const velto::ModelData_PMIGraphicalElement aGraphics = theData.GraphicalElement();
    if (!aGraphics.IsNull()) {
        GraphicsText aGraphicsText;
        // The plane is not written by the component visit, so it is checked separately, and first,
        // to stand at the front of the braces.
        if (!aGraphics.Plane().IsNull()) {
            aGraphicsText.Put ("plane");
        }
        aGraphics.Accept (aGraphicsText);
        // The braces appear even when nothing was written inside, so an element without plane or
        // listed components, "{}", differs from having no graphics at all.
        aText += " {" + aGraphicsText.myText + "}";
    }
    const velto::ModelData_PMISemanticElement aSemantics = theData.SemanticElement();
    if (!aSemantics.IsNull()) {
        ComponentText aComponents;
        aSemantics.Accept (aComponents);
        // A second pass feeds the caller's visitor, which adds up the counts over many PMI data,
        // while aComponents holds the text of this one only.
        aSemantics.Accept (theCounts);
        aText += " " + aComponents.myText;
    }
    return aText;
}

//! DataText of each PMI data of the table.
inline std::vector<std::string> DataTexts (const velto::ModelData_PMITable& theTable)
{
    std::vector<std::string> aTexts;
    // DataText needs a visitor to count into; the totals end with this function. A caller that
    // wants them passes its own ComponentText to DataText.
    ComponentText            aCounts;
    for (velto::ModelData_PMITable::PMIDataIterator anIt (theTable); anIt.HasNext();) {
        aTexts.push_back (DataText (anIt.Next(), aCounts));
    }
    return aTexts;
}

} // namespace STEPTestPMI

#endif
