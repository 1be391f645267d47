// B-spline construction from raw file data: degrees, poles, weights, knots
// and multiplicities straight from the input bytes through every form. Only
// a curve or surface, a null result, an error text or a kernel failure may
// come out, never a crash or a hang.

#include <Algo_MakeBSplineHelper.hxx>

#include <Standard_Failure.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColStd_HArray2OfReal.hxx>
#include <TColgp_HArray1OfPnt.hxx>
#include <TColgp_HArray1OfPnt2d.hxx>
#include <TColgp_HArray2OfPnt.hxx>

#include <cstring>

namespace {

// Drives the B-spline construction calls of Helper with curve and surface data drawn from the
// input bytes. The entry point wraps the input in one FuzzBytes cursor, picks a form from the
// first byte and passes the cursor on by reference, so each read continues where the last one
// stopped. The order of the reads is therefore the input format: moving, adding or dropping one
// gives saved inputs another meaning. Forms 0 to 4 build curves, forms 5 to 7 surfaces. The
// results are dropped, and a Standard_Failure ends the input quietly, while other exceptions
// escape.
typedef velto::internal::Algo_MakeBSplineHelper Helper;

//! Hands out the input bytes as small integers and reals; zeros once empty.
class FuzzBytes
{
public:
    // Keeps the pointer without copying, so the buffer must outlive this object.
    FuzzBytes (const uint8_t* theData, size_t theSize) : myData (theData), mySize (theSize), myPos (0) {}

    // Past the end it returns 0 and leaves the position alone, so loops with counts already drawn
    // still finish. An empty input thus means curve form 0 with degree -1, no poles and no knots.
    int Byte() { return myPos < mySize ? myData[myPos++] : 0; }

    //! A real: mostly small values and repeats (knots must sometimes be
    //! equal), sometimes any bit pattern (NaN, infinities, huge values).
    double Real()
    {
        // Kinds below 200 give 50 values in steps of 0.125, from -1.0 to 5.125. Four kinds share
        // each value: 8, 58, 108 and 158 all give 0.0, which is how equal knots come about often.
        const int aKind = Byte();
        if (aKind < 200) {
            return (aKind % 50) / 8.0 - 1.0;
        }
        double aValue = 0.;
        uint8_t aBytes[8] = {};
        // Takes eight more bytes in the machine's own byte order; those missing at the end of the
        // input are zero.
        for (uint8_t& aByte : aBytes) {
            aByte = static_cast<uint8_t> (Byte());
        }
        std::memcpy (&aValue, aBytes, 8);
        return aValue;
    }

    //! A multiplicity, at times zero, negative or huge.
    int Mult()
    {
        const int aKind = Byte();
        if (aKind < 240) {
            // Gives 0 to 4, each from 48 of the byte values, so ordinary multiplicities dominate.
            return aKind % 5;
        }
        // Kinds 240 to 247 give 0 down to -7. Kinds 248 to 255 give the powers of two from 1 to
        // 128, as 248 % 31 is 0 and 255 % 31 is 7.
        return aKind < 248 ? -(aKind % 8) : 1 << (aKind % 31);
    }

private:
    const uint8_t* myData;
    size_t         mySize;
    size_t         myPos;
};

// Forms 0 and 1 pass 3D and 2D poles with multiplicities, form 2 passes 3D poles and knots alone,
// and forms 3 and 4 pass kernel arrays. All the vectors are filled before the form is looked at,
// so the same bytes describe the same curve in every form.
void FuzzCurves (FuzzBytes& theIn, int theForm)
{
    // The degree runs from -1 to 10, so values that no curve can have are tried too. It is drawn
    // independently of the pole and knot counts, which need not fit it.
    const int    aDegree  = theIn.Byte() % 12 - 1;
    const int    aNbPoles = theIn.Byte() % 24;
    const int    aNbKnots = theIn.Byte() % 24;
    const bool   aWeights = theIn.Byte() % 2 == 1;
    // The real is drawn only when the flag byte is odd; otherwise no further bytes are used and
    // the tolerance is -1.
    const double aTol     = theIn.Byte() % 2 == 1 ? theIn.Real() : -1.;

    Helper::PntVector   aPoles;
    Helper::Pnt2dVector aPoles2d;
    Helper::RealVector  aW, aKnots;
    Helper::IntVector   aMults;
    for (int i = 0; i < aNbPoles; ++i) {
        // Declarators in one declaration are evaluated left to right, so x, y and z come from the
        // input in that order.
        const double aX = theIn.Real(), aY = theIn.Real(), aZ = theIn.Real();
        aPoles.emplace_back (aX, aY, aZ);
        // The 2D pole drops z, but z has been read all the same, which keeps the byte layout equal
        // for 2D and 3D forms.
        aPoles2d.emplace_back (aX, aY);
        if (aWeights) {
            aW.push_back (theIn.Real());
        }
    }
    for (int i = 0; i < aNbKnots; ++i) {
        aKnots.push_back (theIn.Real());
        aMults.push_back (theIn.Mult());
    }
    Helper::ErrorType anError;
    switch (theForm) {
        // Absent weights are a null pointer. With the weights flag set and no poles, the pointer
        // is valid but the vector is empty, which is a separate case for the callee.
        case 0: Helper::MakeBSpline (aDegree, aPoles, aWeights ? &aW : nullptr, aKnots, aMults, aTol, &anError); break;
        case 1: Helper::MakeBSpline (aDegree, aPoles2d, aWeights ? &aW : nullptr, aKnots, aMults, aTol, &anError); break;
        case 2: Helper::MakeBSpline (aDegree, aPoles, aWeights ? &aW : nullptr, aKnots, aTol, &anError); break;
        default: {
            // Kernel arrays with bounds of their own, as a file reader makes them.
            const int aLower = theIn.Byte() % 3;
            opencascade::handle<TColgp_HArray1OfPnt>   aHPoles;
            opencascade::handle<TColgp_HArray1OfPnt2d> aHPoles2d;
            opencascade::handle<TColStd_HArray1OfReal> aHW, aHKnots;
            opencascade::handle<TColStd_HArray1OfInteger> aHMults;
            // With no poles the pole and weight handles stay null, as the knot handles do below
            // with no knots. An upper bound of aLower - 1 is never asked for.
            if (aNbPoles > 0) {
                aHPoles   = new TColgp_HArray1OfPnt (aLower, aLower + aNbPoles - 1);
                aHPoles2d = new TColgp_HArray1OfPnt2d (aLower, aLower + aNbPoles - 1);
                for (int i = 0; i < aNbPoles; ++i) {
                    aHPoles->SetValue (aLower + i, aPoles[i]);
                    aHPoles2d->SetValue (aLower + i, aPoles2d[i]);
                }
                if (aWeights) {
                    aHW = new TColStd_HArray1OfReal (aLower, aLower + aNbPoles - 1);
                    for (int i = 0; i < aNbPoles; ++i) {
                        aHW->SetValue (aLower + i, aW[i]);
                    }
                }
            }
            if (aNbKnots > 0) {
                aHKnots = new TColStd_HArray1OfReal (aLower, aLower + aNbKnots - 1);
                aHMults = new TColStd_HArray1OfInteger (aLower, aLower + aNbKnots - 1);
                for (int i = 0; i < aNbKnots; ++i) {
                    aHKnots->SetValue (aLower + i, aKnots[i]);
                    aHMults->SetValue (aLower + i, aMults[i]);
                }
                // A copy of the knots is split here through the kernel-array overload; the vector
                // overload follows at the end of the function.
                NCollection_Array1<double>                    aFlat (aHKnots->Array1());
                opencascade::handle<TColStd_HArray1OfReal>    aSplitKnots;
                opencascade::handle<TColStd_HArray1OfInteger> aSplitMults;
                Helper::FlatArrayToMults (aFlat, aSplitKnots, aSplitMults);
            }
            // From the entry point only 3 and 4 get this far: 3 takes the 3D poles, 4 the 2D ones.
            if (theForm == 3) {
                Helper::MakeBSpline (aDegree, aHPoles, aHW, aHKnots, aHMults, nullptr, nullptr, aTol);
            } else {
                Helper::MakeBSpline (aDegree, aHPoles2d, aHW, aHKnots, aHMults, nullptr, nullptr, aTol);
            }
        }
    }
    // Reached by every form, unless a construction call above has thrown.
    Helper::RealVector aSplitKnots;
    Helper::IntVector  aSplitMults;
    Helper::FlatArrayToMults (aKnots, aSplitKnots, aSplitMults);
}

// Forms 0 and 1 pass nested vectors with and without multiplicities; form 2 passes kernel arrays.
void FuzzSurfaces (FuzzBytes& theIn, int theForm)
{
    const int    aUDegree = theIn.Byte() % 10 - 1, aVDegree = theIn.Byte() % 10 - 1;
    const int    aNbU = theIn.Byte() % 10, aNbV = theIn.Byte() % 10;
    const int    aNbUKnots = theIn.Byte() % 12, aNbVKnots = theIn.Byte() % 12;
    const bool   aWeights = theIn.Byte() % 2 == 1;
    // True for one byte value in four, and also when the input has run out, since 0 % 4 is 0.
    const bool   aRagged  = theIn.Byte() % 4 == 0; // rows of other lengths than the first
    const double aTol     = theIn.Byte() % 2 == 1 ? theIn.Real() : -1.;

    Helper::PntRows    aPoles (aNbU);
    Helper::RealRows   aW (aNbU);
    for (int i = 0; i < aNbU; ++i) {
        // Ragged rows spend one extra byte each on a length of 0 to 9; otherwise each row has aNbV
        // poles and no byte is spent.
        const int aLength = aRagged ? theIn.Byte() % 10 : aNbV;
        for (int j = 0; j < aLength; ++j) {
            aPoles[i].emplace_back (theIn.Real(), theIn.Real(), theIn.Real());
            // Without weights a 1 is stored and nothing is read, so aW keeps the same row lengths
            // as aPoles.
            aW[i].push_back (aWeights ? theIn.Real() : 1.);
        }
    }
    Helper::RealVector aUKnots, aVKnots;
    Helper::IntVector  aUMults, aVMults;
    for (int i = 0; i < aNbUKnots; ++i) {
        aUKnots.push_back (theIn.Real());
        aUMults.push_back (theIn.Mult());
    }
    for (int i = 0; i < aNbVKnots; ++i) {
        aVKnots.push_back (theIn.Real());
        aVMults.push_back (theIn.Mult());
    }
    Helper::ErrorType anError;
    if (theForm == 0) {
        Helper::MakeBSplineSurface (aUDegree, aVDegree, aPoles, aWeights ? &aW : nullptr, aUKnots, aVKnots, aUMults,
                                    aVMults, aTol, &anError);
    } else if (theForm == 1) {
        Helper::MakeBSplineSurface (aUDegree, aVDegree, aPoles, aWeights ? &aW : nullptr, aUKnots, aVKnots, aTol, &anError);
    } else if (!aRagged && aNbU > 0 && aNbV > 0 && aNbUKnots > 0 && aNbVKnots > 0) {
        // The kernel array is rectangular, so only even rows come here; that also makes
        // aPoles[i][j] valid for each j below aNbV. Ragged or empty data builds nothing in this
        // form. Vector indices start at 0 and array indices at 1, hence the + 1 in the copies.
        opencascade::handle<TColgp_HArray2OfPnt>   aHPoles = new TColgp_HArray2OfPnt (1, aNbU, 1, aNbV);
        opencascade::handle<TColStd_HArray2OfReal> aHW;
        if (aWeights) {
            aHW = new TColStd_HArray2OfReal (1, aNbU, 1, aNbV);
        }
        for (int i = 0; i < aNbU; ++i) {
            for (int j = 0; j < aNbV; ++j) {
                aHPoles->SetValue (i + 1, j + 1, aPoles[i][j]);
                if (aWeights) {
                    aHW->SetValue (i + 1, j + 1, aW[i][j]);
                }
            }
        }
        opencascade::handle<TColStd_HArray1OfReal>    aHUKnots = new TColStd_HArray1OfReal (1, aNbUKnots);
        opencascade::handle<TColStd_HArray1OfReal>    aHVKnots = new TColStd_HArray1OfReal (1, aNbVKnots);
        opencascade::handle<TColStd_HArray1OfInteger> aHUMults = new TColStd_HArray1OfInteger (1, aNbUKnots);
        opencascade::handle<TColStd_HArray1OfInteger> aHVMults = new TColStd_HArray1OfInteger (1, aNbVKnots);
        for (int i = 0; i < aNbUKnots; ++i) {
            aHUKnots->SetValue (i + 1, aUKnots[i]);
            aHUMults->SetValue (i + 1, aUMults[i]);
        }
        for (int i = 0; i < aNbVKnots; ++i) {
            aHVKnots->SetValue (i + 1, aVKnots[i]);
            aHVMults->SetValue (i + 1, aVMults[i]);
        }
        Helper::MakeBSplineSurface (aUDegree, aVDegree, aHPoles, aHW, aHUKnots, aHVKnots, aHUMults, aHVMults, aTol,
                                    &anError);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* theData, size_t theSize)
{
    FuzzBytes anIn (theData, theSize);
    // A first byte of 13, for example, gives form 5, which is surface form 0.
    const int aForm = anIn.Byte() % 8;
    try {
        if (aForm < 5) {
            FuzzCurves (anIn, aForm);
        } else {
            FuzzSurfaces (anIn, aForm - 5);
        }
    } catch (const Standard_Failure&) {
        // The kernel's construction errors (degree, weight sign) are allowed.
    }
    return 0;
}
