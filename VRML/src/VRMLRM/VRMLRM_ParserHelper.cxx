/*
 * Reads single VRML values, lists, block brackets, node headers and PROTO parts from the front of
 * a string view, and moves the view past what was taken. The public methods go through one runner
 * that turns the view into a pair of cursors, lets a small step work on them with the rules of
 * VRMLRM_Grammar, and writes the final position back. A caller can therefore chain calls on one
 * view, each starting where the last one stopped. The methods that only look ahead work on copies
 * and leave the caller's view alone.
 */
#include <VRMLRM_ParserHelper.hxx>

#include <ModelData_BaseVector.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_Point.hxx>
#include <ModelData_Point2d.hxx>
#include <VRMLRM_Grammar.hxx>
#include <VRMLV1RM_SFBitMask.hxx>
#include <VRMLV1RM_SFEnumRecognizer.hxx>
#include <VRMLV1RM_SFImage.hxx>
#include <X3DBase_MFColor.hxx>
#include <X3DBase_MFFloat.hxx>
#include <X3DBase_MFInt32.hxx>
#include <X3DBase_MFVec2f.hxx>
#include <X3DBase_MFVec3d.hxx>
#include <X3DBase_MFVec3f.hxx>
#include <X3DBase_SFRotation.hxx>

namespace velto {
namespace internal {

namespace {

// A position in the text. A view has no terminating null to rely on, so the end travels beside the
// cursor and is compared before a character is read.
typedef VRMLRM_Grammar::Cursor VRMLRM_ParserHelper_Cursor;

//! Runs theStep over the view's bytes and moves the view past what it took.
template <typename Step>
auto VRMLRM_ParserHelper_Run (VRMLRM_ParserHelper::ViewType& theView, Step theStep) -> decltype (theStep (
    std::declval<VRMLRM_ParserHelper_Cursor&>(), VRMLRM_ParserHelper_Cursor()))
{
    VRMLRM_ParserHelper_Cursor       aP   = theView.data();
    const VRMLRM_ParserHelper_Cursor anEnd = aP + theView.size();
    // Moves the view when the scope is left, after the result of theStep has been computed, so
    // steps of any return type, void included, share this code. It holds aP by reference and so
    // sees its final position. A step must not touch the view itself, because the distance is
    // measured from the view's old start.
    struct Advance
    {
        VRMLRM_ParserHelper::ViewType&    myView;
        const VRMLRM_ParserHelper_Cursor& myP;
        ~Advance() { myView.remove_prefix (static_cast<size_t> (myP - myView.data())); }
    } anAdvance { theView, aP };
    return theStep (aP, anEnd);
}

//! One number with the gaps around it; on failure only the gap before stays taken.
template <typename Value, typename Number>
bool VRMLRM_ParserHelper_Scalar (VRMLRM_ParserHelper_Cursor& theP,
                                 VRMLRM_ParserHelper_Cursor  theEnd,
                                 Value&                      theValue,
                                 Number                      theNumber)
{
    VRMLRM_Grammar::SkipGaps (theP, theEnd);
    // The number goes into a local first, so theValue keeps its earlier content, such as a field's
    // default, when no number is there.
    Value aValue {};
    if (!theNumber (theP, theEnd, aValue)) {
        return false;
    }
    theValue = aValue;
    VRMLRM_Grammar::SkipGaps (theP, theEnd);
    return true;
}

bool VRMLRM_ParserHelper_Float (VRMLRM_ParserHelper_Cursor& theP, VRMLRM_ParserHelper_Cursor theEnd, float& theValue)
{
    return VRMLRM_ParserHelper_Scalar (theP, theEnd, theValue, &VRMLRM_Grammar::FloatNumber);
}

bool VRMLRM_ParserHelper_Double (VRMLRM_ParserHelper_Cursor& theP, VRMLRM_ParserHelper_Cursor theEnd, double& theValue)
{
    return VRMLRM_ParserHelper_Scalar (theP, theEnd, theValue, &VRMLRM_Grammar::DoubleNumber);
}

//! Reads theCount components in order, stopping at the first that fails.
template <typename Component, typename Reader>
bool VRMLRM_ParserHelper_Components (VRMLRM_ParserHelper_Cursor& theP,
                                     VRMLRM_ParserHelper_Cursor  theEnd,
                                     Component* const*           theComponents,
                                     int                         theCount,
                                     Reader                      theReader)
{
    // Components are stored as they are read, so a failure part way leaves the earlier ones
    // changed. Reading "1 2 x" into a point sets X to 1 and Y to 2, keeps the old Z, returns false
    // and leaves the cursor at the x.
    for (int i = 0; i < theCount; ++i) {
        if (!theReader (theP, theEnd, *theComponents[i])) {
            return false;
        }
    }
    return true;
}

bool VRMLRM_ParserHelper_Color (VRMLRM_ParserHelper_Cursor& theP, VRMLRM_ParserHelper_Cursor theEnd, ModelData_Color& theValue)
{
    // Alpha is not part of the text and keeps the value the caller put there.
    float* const aComponents[] = { &theValue.R(), &theValue.G(), &theValue.B() };
    return VRMLRM_ParserHelper_Components (theP, theEnd, aComponents, 3, &VRMLRM_ParserHelper_Float);
}

bool VRMLRM_ParserHelper_Vector (VRMLRM_ParserHelper_Cursor& theP, VRMLRM_ParserHelper_Cursor theEnd, ModelData_BaseVector<float>& theValue)
{
    float* const aComponents[] = { &theValue.X(), &theValue.Y(), &theValue.Z() };
    return VRMLRM_ParserHelper_Components (theP, theEnd, aComponents, 3, &VRMLRM_ParserHelper_Float);
}

bool VRMLRM_ParserHelper_Point (VRMLRM_ParserHelper_Cursor& theP, VRMLRM_ParserHelper_Cursor theEnd, ModelData_Point& theValue)
{
    double* const aComponents[] = { &theValue.X(), &theValue.Y(), &theValue.Z() };
    return VRMLRM_ParserHelper_Components (theP, theEnd, aComponents, 3, &VRMLRM_ParserHelper_Double);
}

bool VRMLRM_ParserHelper_Point2d (VRMLRM_ParserHelper_Cursor& theP, VRMLRM_ParserHelper_Cursor theEnd, ModelData_Point2d& theValue)
{
    double* const aComponents[] = { &theValue.X(), &theValue.Y() };
    return VRMLRM_ParserHelper_Components (theP, theEnd, aComponents, 2, &VRMLRM_ParserHelper_Double);
}

void VRMLRM_ParserHelper_SkipClosing (VRMLRM_ParserHelper_Cursor& theP, VRMLRM_ParserHelper_Cursor theEnd)
{
    // The search runs on a copy, so if no closing character follows, nothing is taken, not even
    // what ValueSkipper passed over. Either closing character will do; it is not matched against
    // the kind that was opened.
    VRMLRM_ParserHelper_Cursor q = theP;
    VRMLRM_Grammar::ValueSkipper (q, theEnd);
    if (q != theEnd && (*q == '}' || *q == ']')) {
        theP = q + 1;
    }
}

//! Whole items appended while they read; the numbers of an incomplete last
//! item stay consumed. Then one closing character per opening one counted.
template <typename Array, typename Item, typename Reader>
void VRMLRM_ParserHelper_Items (VRMLRM_ParserHelper_Cursor& theP,
                                VRMLRM_ParserHelper_Cursor  theEnd,
                                Array&                      theArray,
                                const Item&                 theFresh,
                                Reader                      theReader)
{
    // The count of opening brackets is kept so that the same number of closing ones is looked for
    // at the end. With three components an item, "[1 2 3 4 5]" gives one item, (1, 2, 3); the 4
    // and 5 are read and dropped, and then the bracket is closed. Items are added to what theArray
    // already holds.
    const int aCount = VRMLRM_Grammar::BracketCounter (theP, theEnd);
    for (;;) {
        // Each round starts from theFresh, so parts the reader does not set, such as a colour's
        // alpha, get the same value in every item.
        Item anItem = theFresh;
        if (!theReader (theP, theEnd, anItem)) {
            break;
        }
        theArray.push_back (anItem);
    }
    for (int i = 0; i < aCount; ++i) {
        VRMLRM_ParserHelper_SkipClosing (theP, theEnd);
    }
}

//! Numbers separated by separators and comments, no gap before the first;
//! the separators after the last one are left for the closing step.
template <typename Array, typename Value>
void VRMLRM_ParserHelper_List (VRMLRM_ParserHelper_Cursor& theP,
                               VRMLRM_ParserHelper_Cursor  theEnd,
                               Array&                      theArray,
                               bool (*theNumber) (VRMLRM_ParserHelper_Cursor&, VRMLRM_ParserHelper_Cursor, Value&))
{
    const int aCount = VRMLRM_Grammar::BracketCounter (theP, theEnd);
    Value     aValue {};
    if (theNumber (theP, theEnd, aValue)) {
        theArray.push_back (aValue);
        for (;;) {
            // The look ahead runs on q, and theP follows only once a separator and a number have
            // both been read. In "[1 2 ]" theP therefore stops right after the 2, and the closing
            // step deals with the blank and the bracket.
            VRMLRM_ParserHelper_Cursor q            = theP;
            bool                       hasSeparator = false;
            for (;;) {
                if (q != theEnd && VRMLRM_Grammar::IsSeparatorChar (*q)) {
                    ++q;
                } else if (!VRMLRM_Grammar::CommentText (q, theEnd)) {
                    break;
                }
                hasSeparator = true;
            }
            // A number must be set off from the one before it: without at least one separator or
            // comment between them the list ends, even if the next characters could be read as a
            // number.
            if (!hasSeparator || !theNumber (q, theEnd, aValue)) {
                break;
            }
            theArray.push_back (aValue);
            theP = q;
        }
    }
    for (int i = 0; i < aCount; ++i) {
        VRMLRM_ParserHelper_SkipClosing (theP, theEnd);
    }
}

bool VRMLRM_ParserHelper_IsNext (const VRMLRM_ParserHelper::ViewType& theView, char theChar)
{
    // The gaps are skipped on a local cursor, so the four block tests built on this leave the view
    // where it was, leading gap included. An empty view, or one holding only gaps, gives false.
    VRMLRM_ParserHelper_Cursor       aP   = theView.data();
    const VRMLRM_ParserHelper_Cursor anEnd = aP + theView.size();
    VRMLRM_Grammar::SkipGaps (aP, anEnd);
    return aP != anEnd && *aP == theChar;
}

} // namespace

// The overloads that return bool report whether the whole value was read. On false the gap before
// the value is already gone from the view, so a caller that needs the exact old position must keep
// a copy of the view.
bool VRMLRM_ParserHelper::Parse (ViewType& theView, int& theValue)
{
    return VRMLRM_ParserHelper_Run (theView, [&] (VRMLRM_ParserHelper_Cursor& theP, VRMLRM_ParserHelper_Cursor theEnd) {
        return VRMLRM_ParserHelper_Scalar (theP, theEnd, theValue, &VRMLRM_Grammar::IntNumber);
    });
}

bool VRMLRM_ParserHelper::Parse (ViewType& theView, float& theValue)
{
    return VRMLRM_ParserHelper_Run (theView, [&] (VRMLRM_ParserHelper_Cursor& theP, VRMLRM_ParserHelper_Cursor theEnd) {
        return VRMLRM_ParserHelper_Float (theP, theEnd, theValue);
    });
}

bool VRMLRM_ParserHelper::Parse (ViewType& theView, double& theValue)
{
    return VRMLRM_ParserHelper_Run (theView, [&] (VRMLRM_ParserHelper_Cursor& theP, VRMLRM_ParserHelper_Cursor theEnd) {
        return VRMLRM_ParserHelper_Double (theP, theEnd, theValue);
    });
}

bool VRMLRM_ParserHelper::Parse (ViewType& theView, ModelData_Color& theValue)
{
    return VRMLRM_ParserHelper_Run (theView, [&] (VRMLRM_ParserHelper_Cursor& theP, VRMLRM_ParserHelper_Cursor theEnd) {
        return VRMLRM_ParserHelper_Color (theP, theEnd, theValue);
    });
}

bool VRMLRM_ParserHelper::Parse (ViewType& theView, ModelData_BaseVector<float>& theValue)
{
    return VRMLRM_ParserHelper_Run (theView, [&] (VRMLRM_ParserHelper_Cursor& theP, VRMLRM_ParserHelper_Cursor theEnd) {
        return VRMLRM_ParserHelper_Vector (theP, theEnd, theValue);
    });
}

bool VRMLRM_ParserHelper::Parse (ViewType& theView, ModelData_Point& theValue)
{
    return VRMLRM_ParserHelper_Run (theView, [&] (VRMLRM_ParserHelper_Cursor& theP, VRMLRM_ParserHelper_Cursor theEnd) {
        return VRMLRM_ParserHelper_Point (theP, theEnd, theValue);
    });
}

bool VRMLRM_ParserHelper::Parse (ViewType& theView, ModelData_Point2d& theValue)
{
    return VRMLRM_ParserHelper_Run (theView, [&] (VRMLRM_ParserHelper_Cursor& theP, VRMLRM_ParserHelper_Cursor theEnd) {
        return VRMLRM_ParserHelper_Point2d (theP, theEnd, theValue);
    });
}

bool VRMLRM_ParserHelper::Parse (ViewType& theView, X3DBase_SFRotation& theValue)
{
    return VRMLRM_ParserHelper_Run (theView, [&] (VRMLRM_ParserHelper_Cursor& theP, VRMLRM_ParserHelper_Cursor theEnd) {
        // The four numbers land in the rotation's array in the order of the text, each in double
        // precision.
        double* const aComponents[] = { theValue.Data(), theValue.Data() + 1, theValue.Data() + 2, theValue.Data() + 3 };
        return VRMLRM_ParserHelper_Components (theP, theEnd, aComponents, 4, &VRMLRM_ParserHelper_Double);
    });
}

void VRMLRM_ParserHelper::Parse (ViewType& theView, X3DBase_SFBool& theValue)
{
    VRMLRM_ParserHelper_Run (theView, [&] (VRMLRM_ParserHelper_Cursor& theP, VRMLRM_ParserHelper_Cursor theEnd) {
        VRMLRM_Grammar::SkipGaps (theP, theEnd);
        // Keywords, not words: what follows them is not looked at.
        const size_t aLeft = static_cast<size_t> (theEnd - theP);
        // The length is checked first because building the string would otherwise read past the
        // end of the text. The match is exact in case, and "TRUEx" gives true with the x left in
        // the view. If neither keyword is there, theValue stays as it was and only the gap is
        // taken.
        if (aLeft >= 4 && StringType (theP, 4) == "TRUE") {
            theValue = true;
            theP += 4;
        } else if (aLeft >= 5 && StringType (theP, 5) == "FALSE") {
            theValue = false;
            theP += 5;
        } else {
            return;
        }
        VRMLRM_Grammar::SkipGaps (theP, theEnd);
    });
}

void VRMLRM_ParserHelper::Parse (ViewType& theView, StringType& theValue)
{
    VRMLRM_ParserHelper_Run (theView, [&] (VRMLRM_ParserHelper_Cursor& theP, VRMLRM_ParserHelper_Cursor theEnd) {
        VRMLRM_Grammar::SkipGaps (theP, theEnd);
        // Both quote characters are accepted, the single one tried first. Text without quotes is
        // not taken here; ParseWord() is the one that reads it.
        if (VRMLRM_Grammar::QuotedText (theP, theEnd, '\'', &theValue) || VRMLRM_Grammar::QuotedText (theP, theEnd, '"', &theValue)) {
            VRMLRM_Grammar::SkipGaps (theP, theEnd);
        }
    });
}

void VRMLRM_ParserHelper::ParseWord (ViewType& theView, StringType& theValue)
{
    VRMLRM_ParserHelper_Run (theView, [&] (VRMLRM_ParserHelper_Cursor& theP, VRMLRM_ParserHelper_Cursor theEnd) {
        VRMLRM_Grammar::SkipGaps (theP, theEnd);
        if (VRMLRM_Grammar::QuotedText (theP, theEnd, '\'', &theValue) || VRMLRM_Grammar::QuotedText (theP, theEnd, '"', &theValue)) {
            VRMLRM_Grammar::SkipGaps (theP, theEnd);
            return;
        }
        const VRMLRM_ParserHelper_Cursor aStart = theP;
        // A bare word runs up to a blank, a brace or a comment sign, so "Foo{" gives Foo and
        // leaves the brace for the block methods. Square brackets do not end it.
        while (theP != theEnd && !VRMLRM_Grammar::IsSpace (*theP) && *theP != '{' && *theP != '}' && *theP != '#') {
            ++theP;
        }
        // A bare word is appended, not assigned, so theValue should come in empty when only the
        // word is wanted.
        theValue.append (aStart, theP);
        VRMLRM_Grammar::SkipGaps (theP, theEnd);
    });
}

void VRMLRM_ParserHelper::Parse (ViewType& theView, StringList& theValue)
{
    VRMLRM_ParserHelper_Run (theView, [&] (VRMLRM_ParserHelper_Cursor& theP, VRMLRM_ParserHelper_Cursor theEnd) {
        // Collects quoted strings one after another. The gap before a string is skipped on r, and
        // theQ moves only when a string was really read, so on return it stands right behind the
        // last one.
        auto aStrings = [theEnd] (VRMLRM_ParserHelper_Cursor& theQ, StringList& theList) {
            for (;;) {
                VRMLRM_ParserHelper_Cursor r = theQ;
                VRMLRM_Grammar::SkipGaps (r, theEnd);
                StringType aText;
                if (!VRMLRM_Grammar::QuotedText (r, theEnd, '\'', &aText) && !VRMLRM_Grammar::QuotedText (r, theEnd, '"', &aText)) {
                    return;
                }
                theList.push_back (aText);
                theQ = r;
            }
        };
        // The bracketed form counts as a whole or not at all: its strings go to a list of their
        // own and reach theValue only when the closing bracket is found. For an opening bracket,
        // "a", "b" and no closing one, theValue gains nothing, since the plain form tried next
        // finds no quote at the bracket, and the view is left standing on it.
        VRMLRM_ParserHelper_Cursor q = theP;
        VRMLRM_Grammar::SkipGaps (q, theEnd);
        if (q != theEnd && *q == '[') {
            ++q;
            StringList aList;
            aStrings (q, aList);
            VRMLRM_Grammar::SkipGaps (q, theEnd);
            if (q != theEnd && *q == ']') {
                theValue.insert (theValue.end(), aList.begin(), aList.end());
                theP = q + 1;
                VRMLRM_Grammar::SkipGaps (theP, theEnd);
                return;
            }
        }
        aStrings (theP, theValue);
        VRMLRM_Grammar::SkipGaps (theP, theEnd);
    });
}

void VRMLRM_ParserHelper::Parse (ViewType& theView, X3DBase_MFInt32& theValue)
{
    VRMLRM_ParserHelper_Run (theView, [&] (VRMLRM_ParserHelper_Cursor& theP, VRMLRM_ParserHelper_Cursor theEnd) {
        // Lists of integers use the saturating number rule, unlike the single int above and the
        // pixels of an image, which use IntNumber.
        VRMLRM_ParserHelper_List (theP, theEnd, theValue, &VRMLRM_Grammar::SaturatedIntNumber);
    });
}

void VRMLRM_ParserHelper::Parse (ViewType& theView, X3DBase_MFFloat& theValue)
{
    VRMLRM_ParserHelper_Run (theView, [&] (VRMLRM_ParserHelper_Cursor& theP, VRMLRM_ParserHelper_Cursor theEnd) {
        VRMLRM_ParserHelper_List (theP, theEnd, theValue, &VRMLRM_Grammar::FloatNumber);
    });
}

void VRMLRM_ParserHelper::Parse (ViewType& theView, X3DBase_MFColor& theValue)
{
    VRMLRM_ParserHelper_Run (theView, [&] (VRMLRM_ParserHelper_Cursor& theP, VRMLRM_ParserHelper_Cursor theEnd) {
        // The colour reader sets only red, green and blue, so the alpha of 1 given here stays in
        // each item: "1 0 0" becomes (1, 0, 0, 1), an opaque red.
        ModelData_Color aFresh (0.f, 0.f, 0.f, 0.f);
        aFresh.A() = 1.f;
        VRMLRM_ParserHelper_Items (theP, theEnd, theValue, aFresh, &VRMLRM_ParserHelper_Color);
    });
}

void VRMLRM_ParserHelper::Parse (ViewType& theView, X3DBase_MFVec3f& theValue)
{
    VRMLRM_ParserHelper_Run (theView, [&] (VRMLRM_ParserHelper_Cursor& theP, VRMLRM_ParserHelper_Cursor theEnd) {
        VRMLRM_ParserHelper_Items (theP, theEnd, theValue, ModelData_BaseVector<float> (0.f, 0.f, 0.f), &VRMLRM_ParserHelper_Vector);
    });
}

void VRMLRM_ParserHelper::Parse (ViewType& theView, X3DBase_MFVec3d& theValue)
{
    VRMLRM_ParserHelper_Run (theView, [&] (VRMLRM_ParserHelper_Cursor& theP, VRMLRM_ParserHelper_Cursor theEnd) {
        VRMLRM_ParserHelper_Items (theP, theEnd, theValue, ModelData_Point (0., 0., 0.), &VRMLRM_ParserHelper_Point);
    });
}

void VRMLRM_ParserHelper::Parse (ViewType& theView, X3DBase_MFVec2f& theValue)
{
    VRMLRM_ParserHelper_Run (theView, [&] (VRMLRM_ParserHelper_Cursor& theP, VRMLRM_ParserHelper_Cursor theEnd) {
        VRMLRM_ParserHelper_Items (theP, theEnd, theValue, ModelData_Point2d (0., 0.), &VRMLRM_ParserHelper_Point2d);
    });
}

void VRMLRM_ParserHelper::Parse (ViewType& theView, VRMLV1RM_SFImage& theValue)
{
    // The order is that of the text, and each call goes on where the one before it stopped. Their
    // results are not looked at: a number that cannot be read leaves its field as it was, and the
    // next call tries the same place. Each call also skips gaps, so the pixel list starts directly
    // at its first number, as the list reader needs.
    Parse (theView, theValue.Width);
    Parse (theView, theValue.Height);
    Parse (theView, theValue.Components);
    VRMLRM_ParserHelper_Run (theView, [&] (VRMLRM_ParserHelper_Cursor& theP, VRMLRM_ParserHelper_Cursor theEnd) {
        VRMLRM_ParserHelper_List (theP, theEnd, theValue.Pixels, &VRMLRM_Grammar::IntNumber);
    });
}

void VRMLRM_ParserHelper::Parse (ViewType& theView, VRMLV1RM_SFBitMask& theValue)
{
    // The names read replace the earlier ones, whereas the list overloads above add to their
    // array. The mask therefore ends up without its old names even when the text holds none.
    theValue.Names().clear();
    VRMLRM_ParserHelper_Run (theView, [&] (VRMLRM_ParserHelper_Cursor& theP, VRMLRM_ParserHelper_Cursor theEnd) {
        VRMLRM_Grammar::BitMaskList (theP, theEnd, theValue.Names());
    });
}

void VRMLRM_ParserHelper::Parse (ViewType& theView, VRMLV1RM_Binding& theValue)
{
    // This and the five overloads below differ only in the enumeration, which picks the
    // Recognize() overload. The name is taken from the view whether or not it is recognised, so
    // parsing goes on behind it in either case.
    VRMLV1RM_SFEnumRecognizer::Recognize (ParseStdField (theView), theValue);
}

void VRMLRM_ParserHelper::Parse (ViewType& theView, VRMLV1RM_VertexOrdering& theValue)
{
    VRMLV1RM_SFEnumRecognizer::Recognize (ParseStdField (theView), theValue);
}

void VRMLRM_ParserHelper::Parse (ViewType& theView, VRMLV1RM_ShapeType& theValue)
{
    VRMLV1RM_SFEnumRecognizer::Recognize (ParseStdField (theView), theValue);
}

void VRMLRM_ParserHelper::Parse (ViewType& theView, VRMLV1RM_FaceType& theValue)
{
    VRMLV1RM_SFEnumRecognizer::Recognize (ParseStdField (theView), theValue);
}

void VRMLRM_ParserHelper::Parse (ViewType& theView, VRMLV1RM_FontFamily& theValue)
{
    VRMLV1RM_SFEnumRecognizer::Recognize (ParseStdField (theView), theValue);
}

void VRMLRM_ParserHelper::Parse (ViewType& theView, VRMLV1RM_Justification& theValue)
{
    VRMLV1RM_SFEnumRecognizer::Recognize (ParseStdField (theView), theValue);
}

void VRMLRM_ParserHelper::SkipOpeningBlock (ViewType& theView)
{
    VRMLRM_ParserHelper_Run (theView, [] (VRMLRM_ParserHelper_Cursor& theP, VRMLRM_ParserHelper_Cursor theEnd) {
        VRMLRM_Grammar::SkipGaps (theP, theEnd);
        // At most one opening character is taken, of either kind, and the caller is not told
        // whether there was one. Where that matters, ask IsNodeBlockOpening() or
        // IsChildrenBlockOpening() first.
        if (theP != theEnd && (*theP == '{' || *theP == '[')) {
            ++theP;
            VRMLRM_Grammar::SkipGaps (theP, theEnd);
        }
    });
}

void VRMLRM_ParserHelper::SkipClosingBlock (ViewType& theView)
{
    // Unlike the opening step, this leaves the gap behind the bracket in the view; the next read
    // skips it.
    VRMLRM_ParserHelper_Run (theView, &VRMLRM_ParserHelper_SkipClosing);
}

bool VRMLRM_ParserHelper::IsNodeBlockOpening (const ViewType& theView)
{
    return VRMLRM_ParserHelper_IsNext (theView, '{');
}

bool VRMLRM_ParserHelper::IsNodeBlockClosing (const ViewType& theView)
{
    return VRMLRM_ParserHelper_IsNext (theView, '}');
}

bool VRMLRM_ParserHelper::IsChildrenBlockOpening (const ViewType& theView)
{
    return VRMLRM_ParserHelper_IsNext (theView, '[');
}

bool VRMLRM_ParserHelper::IsChildrenBlockClosing (const ViewType& theView)
{
    return VRMLRM_ParserHelper_IsNext (theView, ']');
}

VRMLRM_ParserHelper::StringType VRMLRM_ParserHelper::ParseStdField (ViewType& theView)
{
    return VRMLRM_ParserHelper_Run (theView, [] (VRMLRM_ParserHelper_Cursor& theP, VRMLRM_ParserHelper_Cursor theEnd) {
        // Whatever ValueSkipper passes over ahead of the name is dropped, so this also gets to the
        // next name across a value nobody read.
        VRMLRM_Grammar::ValueSkipper (theP, theEnd);
        StringType aName;
        VRMLRM_Grammar::NameToken (theP, theEnd, &aName);
        return aName;
    });
}

VRMLRM_ParserHelper::ViewType VRMLRM_ParserHelper::PassedOverValue (const ViewType& theView, const char** theFirstBody)
{
    // Only the copy is moved; a caller that wants to skip the value has to advance its own view by
    // the size of the result. The result is the front part of theView over the same bytes: with 50
    // bytes in the view and 38 left in the copy, it is the first 12.
    ViewType                   aRest = theView;
    VRMLRM_ParserHelper_Cursor aBody = nullptr;
    VRMLRM_ParserHelper_Run (aRest, [&aBody] (VRMLRM_ParserHelper_Cursor& theP, VRMLRM_ParserHelper_Cursor theEnd) {
        VRMLRM_Grammar::ValueSkipper (theP, theEnd, &aBody);
    });
    // The body position is null when ValueSkipper set none, because aBody starts as null.
    if (theFirstBody) {
        *theFirstBody = aBody;
    }
    return theView.substr (0, theView.size() - aRest.size());
}

VRMLRM_EntitySignature VRMLRM_ParserHelper::ParseEntity (ViewType& theView)
{
    return VRMLRM_ParserHelper_Run (theView, [] (VRMLRM_ParserHelper_Cursor& theP, VRMLRM_ParserHelper_Cursor theEnd) {
        StringList                 aPieces;
        VRMLRM_ParserHelper_Cursor aSecond = nullptr;
        VRMLRM_Grammar::NodeHeader (theP, theEnd, aPieces, &aSecond);
        // The pieces are joined with single blanks and split again, so the signature is built from
        // an even list of words however the header was cut into pieces.
        StringType aJoined;
        for (const StringType& aPiece : aPieces) {
            if (!aJoined.empty()) {
                aJoined.push_back (' ');
            }
            aJoined += aPiece;
        }
        StringList aWords;
        VRMLRM_Grammar::WordSplitter (aJoined, aWords);
        VRMLRM_EntitySignature aSignature = VRMLRM_EntitySignature::FromWords (aWords);
        // Both positions point into the text under theView, not into a copy, so they are of use
        // only while that text exists. SetAt() has to come after NodeHeader(), which moves theP
        // past the header.
        aSignature.SetSecondAt (aSecond);
        aSignature.SetAt (theP);
        return aSignature;
    });
}

void VRMLRM_ParserHelper::ParseProtoDriver (ViewType&   theView,
                                            StringList& theInterface,
                                            StringList& theBody,
                                            StringList* theEvents,
                                            bool*       theHasInterface)
{
    if (theHasInterface) {
        *theHasInterface = false;
    }
    VRMLRM_ParserHelper_Run (theView, [&] (VRMLRM_ParserHelper_Cursor& theP, VRMLRM_ParserHelper_Cursor theEnd) {
        StringList aTriples;
        // An empty interface and a missing one both add no fields; theHasInterface tells them
        // apart. When the interface fails to read, the triples gathered before that are still used
        // and the body is still tried.
        if (VRMLRM_Grammar::ProtoInterface (theP, theEnd, aTriples)) {
            VRMLRM_Grammar::SkipGaps (theP, theEnd);
            if (theHasInterface) {
                *theHasInterface = true;
            }
        }
        // Each declaration is a kind, a name and a default. The triples field, size, 2 and
        // eventIn, set, with an empty default, put size and 2 into theInterface and set into
        // theEvents. Testing i + 2 keeps an incomplete last triple out and holds for an empty list
        // too.
        for (size_t i = 0; i + 2 < aTriples.size(); i += 3) {
            // Events have no default value to paste into an instance.
            if (aTriples[i] == "field" || aTriples[i] == "exposedField") {
                theInterface.push_back (aTriples[i + 1]);
                theInterface.push_back (aTriples[i + 2]);
            } else if (theEvents) {
                theEvents->push_back (aTriples[i + 1]);
            }
        }
        VRMLRM_Grammar::SkipGaps (theP, theEnd);
        StringType aBody;
        // The interface entries stay filled in when there is no body, and theBody then gains
        // nothing.
        if (!VRMLRM_Grammar::ProtoBody (theP, theEnd, aBody)) {
            return;
        }
        VRMLRM_Grammar::SkipGaps (theP, theEnd);
        if (!aBody.empty()) {
            VRMLRM_Grammar::ProtoBodySplitter (aBody, theBody);
        }
    });
}

void VRMLRM_ParserHelper::ParseProtoEntity (const StringList& theNames, ViewType& theView, ValueMap& theValues, OriginMap* theOrigins)
{
    VRMLRM_ParserHelper_Run (theView, [&] (VRMLRM_ParserHelper_Cursor& theP, VRMLRM_ParserHelper_Cursor theEnd) {
        StringList                              aPairs;
        std::vector<VRMLRM_ParserHelper_Cursor> aStarts;
        // The instance is read on a copy, so the view moves only when all of it was read, although
        // theValues may have gained entries either way.
        VRMLRM_ParserHelper_Cursor              q = theP;
        if (VRMLRM_Grammar::ProtoInstance (q, theEnd, theNames, aPairs, &aStarts)) {
            theP = q;
        }
        // The pairs read before a failure still count; the first value of a name wins.
        for (size_t i = 0; i + 1 < aPairs.size(); i += 2) {
            // A name already in theValues when the call starts also keeps its value. The origin is
            // stored only together with a new value, so the two maps agree. There is one start for
            // each pair of strings, hence the halved index: the pair at 4 and 5 has start 2.
            if (theValues.emplace (aPairs[i], aPairs[i + 1]).second && theOrigins) {
                theOrigins->emplace (aPairs[i], aStarts[i / 2]);
            }
        }
    });
}

} // namespace internal
} // namespace velto
