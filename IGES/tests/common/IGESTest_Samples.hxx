/*
 * Holds two tables of IGES Parameter Data as text and joins them into one file. The helpers must
 * be added first, because they then take the directory numbers 1 to 47 that the strings in Samples
 * use as bare literals. SampleFile enters the helpers as they are, then gives each sample
 * directory fields derived from its position. Both tables are function-local statics, built once
 * on first use and handed out by const reference.
 */
#ifndef _IGESTest_Samples_HeaderFile
#define _IGESTest_Samples_HeaderFile

// A file with one entity of every key of the reader and writer tables, each
// with every field set and its references to entities of the right class,
// beside the helper entities they refer to.

#include <IGESTest.hxx>

namespace IGESTest {

//! One sample: its key and its Parameter Data.
struct Sample
{
    int         Type;
    int         Form;
    // Begins with the type number and ends with the semicolon that closes the record. SampleFile
    // overwrites that last character, so the text must not be empty and nothing may follow the
    // semicolon.
    std::string Parameters;
};

//! The helper entities, numbered 1, 3, 5, ... in this order.
inline const std::vector<Sample>& SampleHelpers()
{
    // An entity takes two directory lines, so the row at index i has number 2i + 1: index 11 is
    // 23. A row put in the middle shifts all later numbers and breaks the references in both
    // tables; one added at the end leaves them as they are.
    static const std::vector<Sample> THE_HELPERS = {
        { 116, 0, "116,1.,2.,3.,0;" },                                                          // 1 point
        { 123, 0, "123,0.,0.,1.;" },                                                            // 3 direction z
        { 123, 0, "123,1.,0.,0.;" },                                                            // 5 direction x
        { 110, 0, "110,0.,0.,0.,10.,0.,0.;" },                                                  // 7 line
        { 110, 0, "110,0.,5.,0.,10.,5.,0.;" },                                                  // 9 line
        { 100, 0, "100,0.,0.,0.,5.,0.,5.,0.;" },                                                // 11 circle
        { 126, 0, "126,1,1,1,0,1,0,0.,0.,1.,1.,1.,1.,0.,0.,0.,1.,0.,0.,0.,1.,0.,0.,1.;" },      // 13 curve in (u, v)
        { 128, 0, "128,1,1,1,1,0,0,1,0,0,0.,0.,1.,1.,0.,0.,1.,1.,1.,1.,1.,1.,0.,0.,0.,10.,0.,0.,"
                  "0.,10.,0.,10.,10.,0.,0.,1.,0.,1.;" },                                        // 15 surface
        { 124, 0, "124,1.,0.,0.,0.,0.,1.,0.,0.,0.,0.,1.,0.;" },                                 // 17 matrix
        { 314, 0, "314,10.,20.,30.;" },                                                         // 19 colour
        { 406, 15, "406,1,6HSAMPLE;" },                                                         // 21 name
        { 308, 0, "308,0,4HPART,2,7,9;" },                                                      // 23 subfigure
        { 502, 1, "502,4,0.,0.,0.,10.,0.,0.,10.,10.,0.,0.,10.,0.;" },                           // 25 vertices
        { 504, 1, "504,4,29,25,1,25,2,31,25,2,25,3,33,25,3,25,4,35,25,4,25,1;" },               // 27 edges
        { 110, 0, "110,0.,0.,0.,10.,0.,0.;" },                                                  // 29
        { 110, 0, "110,10.,0.,0.,10.,10.,0.;" },                                                // 31
        { 110, 0, "110,10.,10.,0.,0.,10.,0.;" },                                                // 33
        { 110, 0, "110,0.,10.,0.,0.,0.,0.;" },                                                  // 35
        { 508, 1, "508,4,0,27,1,1,0,0,27,2,1,0,0,27,3,1,0,0,27,4,1,0;" },                       // 37 loop
        { 190, 1, "190,1,3,5;" },                                                               // 39 plane
        { 510, 1, "510,39,1,1,37;" },                                                           // 41 face
        { 514, 1, "514,1,41,1;" },                                                              // 43 shell
        { 142, 0, "142,1,15,13,7,1;" },                                                         // 45 curve on surface
        { 141, 0, "141,1,1,15,1,7,1,1,13;" },                                                   // 47 boundary
    };
    return THE_HELPERS;
}

//! One sample of every key.
inline const std::vector<Sample>& Samples()
{
    // Lacks the leading type number, so the forms 0 to 5 of type 126 can share it. Upper index 1
    // and degree 1 call for 1 + 1 + 2 = 4 knots and two weights, followed by the poles (0, 0, 0)
    // and (5, 5, 5).
    static const std::string THE_BSPLINE_CURVE = "1,1,0,0,1,0,0.,0.,1.,1.,1.,1.,0.,0.,0.,5.,5.,5.,0.,1.,0.,0.,1.;";
    // Shared in the same way by the forms of type 128. Each direction has four knots, and there
    // are 2 * 2 = 4 weights and 4 poles, with U running fastest.
    static const std::string THE_BSPLINE_SURFACE = "1,1,1,1,0,0,1,0,0,0.,0.,1.,1.,0.,0.,1.,1.,1.,1.,1.,1.,0.,0.,0.,10.,0.,0.,"
                                                   "0.,10.,0.,10.,10.,0.,0.,1.,0.,1.;";
    static const std::string THE_PATCHES = [] {
        // x = u, y = v, z = 0 on the one patch; the groups that close the
        // row and the last row are zeros.
        std::string aText;
        // One patch in each direction still takes (1 + 1) * (1 + 1) = 4 groups, each with 16
        // coefficients for x, y and z: 48 numbers a group, 192 in all.
        for (int aGroup = 0; aGroup < 4; ++aGroup) {
            for (int i = 0; i < 48; ++i) {
                // Index 1 is the coefficient of u in x. The y block starts at 16 and each power of
                // v takes four places, so 16 + 4 is the coefficient of v in y.
                const bool isOne = aGroup == 0 && (i == 1 || i == 16 + 4);
                // Each number brings its own leading comma, so the text can follow the last
                // breakpoint directly.
                aText += isOne ? ",1." : ",0.";
            }
        }
        return aText;
    }();
    static const std::vector<Sample> THE_SAMPLES = {
        { 100, 0, "100,1.5,0.,0.,2.,0.,0.,2.;" },
        { 102, 0, "102,2,7,9;" },
        { 104, 1, "104,1.,0.,4.,0.,0.,-4.,0.,2.,0.,0.,1.;" },
        { 104, 2, "104,1.,0.,-1.,0.,0.,-1.,0.,1.,0.,1.414213562373095,1.;" },
        { 104, 3, "104,1.,0.,0.,0.,-1.,0.,0.,0.,0.,1.,1.;" },
        { 106, 1, "106,1,2,0.5,0.,0.,1.,1.;" },
        { 106, 2, "106,2,2,0.,0.,0.,1.,1.,1.;" },
        { 106, 3, "106,3,2,0.,0.,0.,0.,0.,1.,1.,1.,1.,0.,0.,1.;" },
        { 106, 11, "106,1,3,0.,0.,0.,1.,0.,2.,1.;" },
        { 106, 12, "106,2,3,0.,0.,0.,1.,0.,0.,2.,1.,0.;" },
        { 106, 13, "106,3,1,1.,2.,3.,0.,1.,0.;" },
        { 106, 63, "106,1,4,0.,0.,0.,1.,0.,1.,1.,0.,0.;" },
        { 108, -1, "108,0.,0.,1.,0.,11,0.,0.,0.,0.;" },
        { 108, 0, "108,0.,0.,1.,5.,0,0.,0.,0.,0.;" },
        { 108, 1, "108,0.,0.,1.,0.,11,0.,0.,0.,0.;" },
        { 110, 0, "110,1.,1.,1.,2.,2.,2.;" },
        { 110, 1, "110,1.,1.,1.,2.,2.,3.;" },
        { 110, 2, "110,1.,1.,1.,2.,3.,2.;" },
        { 112, 0, "112,3,1,3,1,0.,1.,0.,1.,0.,0.,0.,0.,1.,0.,0.,0.,0.,1.,1.,1.,0.,0.,1.,2.,2.,0.,1.,3.,6.,6.;" },
        { 114, 0, "114,3,1,1,1,0.,1.,0.,1." + THE_PATCHES + ";" },
        { 116, 0, "116,4.,5.,6.,23;" },
        { 118, 0, "118,7,9,0,1;" },
        { 118, 1, "118,7,9,1,0;" },
        { 120, 0, "120,7,9,0.,3.14159;" },
        { 122, 0, "122,11,0.,0.,5.;" },
        { 123, 0, "123,0.,1.,0.;" },
        { 124, 0, "124,1.,0.,0.,1.,0.,1.,0.,2.,0.,0.,1.,3.;" },
        { 124, 1, "124,1.,0.,0.,0.,0.,1.,0.,0.,0.,0.,-1.,0.;" },
        { 124, 10, "124,1.,0.,0.,0.,0.,1.,0.,0.,0.,0.,1.,0.;" },
        { 124, 11, "124,1.,0.,0.,0.,0.,1.,0.,0.,0.,0.,1.,0.;" },
        { 124, 12, "124,1.,0.,0.,0.,0.,1.,0.,0.,0.,0.,1.,0.;" },
        { 126, 0, "126," + THE_BSPLINE_CURVE }, { 126, 1, "126," + THE_BSPLINE_CURVE },
        { 126, 2, "126," + THE_BSPLINE_CURVE }, { 126, 3, "126," + THE_BSPLINE_CURVE },
        { 126, 4, "126," + THE_BSPLINE_CURVE }, { 126, 5, "126," + THE_BSPLINE_CURVE },
        { 128, 0, "128," + THE_BSPLINE_SURFACE }, { 128, 1, "128," + THE_BSPLINE_SURFACE },
        { 128, 2, "128," + THE_BSPLINE_SURFACE }, { 128, 3, "128," + THE_BSPLINE_SURFACE },
        { 128, 4, "128," + THE_BSPLINE_SURFACE }, { 128, 5, "128," + THE_BSPLINE_SURFACE },
        { 128, 6, "128," + THE_BSPLINE_SURFACE }, { 128, 7, "128," + THE_BSPLINE_SURFACE },
        { 128, 8, "128," + THE_BSPLINE_SURFACE }, { 128, 9, "128," + THE_BSPLINE_SURFACE },
        { 130, 0, "130,7,1,0,0,0,2.5,0.,2.5,1.,0.,0.,1.,0.,10.;" },
        { 140, 0, "140,0.,0.,1.,2.,15;" },
        { 141, 0, "141,0,2,15,2,7,1,0,9,2,1,13;" },
        { 142, 0, "142,2,15,13,7,3;" },
        { 143, 0, "143,1,15,1,47;" },
        { 144, 0, "144,15,1,0,45;" },
        { 186, 0, "186,43,1,0;" },
        { 190, 0, "190,1,3;" },
        { 190, 1, "190,1,3,5;" },
        { 192, 0, "192,1,3,2.;" },
        { 192, 1, "192,1,3,2.,5;" },
        { 194, 0, "194,1,3,2.,30.;" },
        { 194, 1, "194,1,3,2.,30.,5;" },
        { 196, 0, "196,1,4.;" },
        { 196, 1, "196,1,4.,3,5;" },
        { 198, 0, "198,1,3,5.,1.;" },
        { 198, 1, "198,1,3,5.,1.,5;" },
        { 308, 0, "308,1,7HSUBPART,2,7,23;" },
        { 314, 0, "314,50.,60.,70.;" },
        { 402, 1, "402,2,7,9;" }, { 402, 7, "402,2,7,9;" }, { 402, 14, "402,2,7,9;" }, { 402, 15, "402,2,7,9;" },
        { 406, 1, "406,2,3,-4;" },
        { 406, 15, "406,1,7HA, NAME;" },
        { 406, 27, "406,1,5HPRICE,4,1,42,2,1.5,3,3HEUR,4,7;" },
        { 408, 0, "408,23,1.,2.,3.,0.5;" },
        { 502, 1, "502,2,0.,0.,0.,1.,1.,1.;" },
        { 504, 1, "504,1,7,25,1,25,2;" },
        { 508, 0, "508,1,0,27,1,1,1,1,13;" },
        { 508, 1, "508,1,0,27,1,1,1,1,13;" },
        { 510, 1, "510,15,1,1,37;" },
        { 514, 1, "514,1,41,0;" },
        { 514, 2, "514,1,41,0;" },
    };
    return THE_SAMPLES;
}

//! The helpers and the samples in one file; the samples carry a level, a
//! label with a subscript, a colour (a definition for every other one) and
//! the name property.
inline std::string SampleFile()
{
    FileBuilder aBuilder;
    for (const Sample& aHelper : SampleHelpers()) {
        aBuilder.Add (aHelper.Type, aHelper.Form, aHelper.Parameters);
    }
    int anIndex = 0;
    for (const Sample& aSample : Samples()) {
        DirectoryFields aFields;
        // Cycles through 3 to 7: index 7 gives 3 + 2 = 5.
        aFields.Level = std::to_string (3 + anIndex % 5);
        // Even positions point to the colour definition at entry 19, negated as the directory
        // field requires. Odd ones take 2, 4, 6 or 8: index 3 gives 4.
        aFields.Color = anIndex % 2 == 0 ? "-19" : std::to_string (1 + anIndex % 8);
        aFields.Label = "S" + std::to_string (aSample.Type);
        // Counts from 1, so no sample has the subscript 0 that KernelDumper::Header would drop.
        // The first label dumps as S1001.
        aFields.Subscript = std::to_string (anIndex + 1);
        std::string aParameters = aSample.Parameters;
        if (aSample.Type != 406) {
            // Reopens the record for 0 associativities and 1 property, the name at entry 21:
            // 102,2,7,9; becomes 102,2,7,9,0,1,21;. Rows of type 406 are properties themselves and
            // stay unchanged. The edit works on a copy, as the table is const.
            aParameters.back() = ',';
            aParameters += "0,1,21;";
        }
        aBuilder.Add (aSample.Type, aSample.Form, aParameters, aFields);
        ++anIndex;
    }
    return aBuilder.Text();
}

} // namespace IGESTest

#endif
