// Generated elements that the reader once cut wrong, and faces it dropped,
// through tornavellconv and read back by OCCT, judged by OCCT's exact
// boolean of the same operands, by hand or by web-ifc: mapped items of
// one map under one opening, each cut where it lies; a half space a few
// microradians off a wall's top; a revolution written as 2 pi to six
// decimals, voided; an outline that crosses itself, clipped; mapped items
// scaled by no scale; and a wall whose main face Tekla wrote warped by
// 0.2 mm; bodies at map coordinates, and an opening that bounds no volume.

#include <TornavellTest.hxx>
#include <Velto/tests/common/VeltoNpmOracles.hxx>

#include <BRepAlgoAPI_Common.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeHalfSpace.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <TopoDS.hxx>
#include <GProp_GProps.hxx>
#include <Message_ProgressRange.hxx>
#include <Poly_Triangulation.hxx>
#include <RWObj_TriangulationReader.hxx>
#include <STEPControl_Reader.hxx>
#include <TopoDS_Compound.hxx>
#include <TopExp_Explorer.hxx>
#include <gp_Pln.hxx>

#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

namespace IFCBridge_CutsTestLocal {

const char* const THE_HEAD = "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((''),'2;1');\nFILE_NAME('','',(''),(''),'','','');\n"
                             "FILE_SCHEMA(('IFC2X3'));\nENDSEC;\nDATA;";
const char* const THE_TAIL = "ENDSEC;\nEND-ISO-10303-21;\n";

//! The project, site, building and storey of the generated cases below,
//! whose products the storey's placement #23 places.
const char* const THE_STRUCTURE = R"IFC(
#1=IFCPERSON($,'gen',$,$,$,$,$,$);
#2=IFCORGANIZATION($,'gen',$,$,$);
#3=IFCPERSONANDORGANIZATION(#1,#2,$);
#4=IFCAPPLICATION(#2,'1','gen7','gen7');
#5=IFCOWNERHISTORY(#3,#4,$,.ADDED.,$,$,$,0);
#6=IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.);
#7=IFCSIUNIT(*,.PLANEANGLEUNIT.,$,.RADIAN.);
#8=IFCUNITASSIGNMENT((#6,#7));
#9=IFCCARTESIANPOINT((0.,0.,0.));
#10=IFCAXIS2PLACEMENT3D(#9,$,$);
#11=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-05,#10,$);
#12=IFCPROJECT('0000G00000000000000001',#5,'P',$,$,$,$,(#11),#8);
#13=IFCCARTESIANPOINT((0.,0.,0.));
#14=IFCAXIS2PLACEMENT3D(#13,$,$);
#15=IFCLOCALPLACEMENT($,#14);
#16=IFCSITE('0000G00000000000000002',#5,'S',$,$,#15,$,$,.ELEMENT.,$,$,$,$,$);
#17=IFCCARTESIANPOINT((0.,0.,0.));
#18=IFCAXIS2PLACEMENT3D(#17,$,$);
#19=IFCLOCALPLACEMENT(#15,#18);
#20=IFCBUILDING('0000G00000000000000003',#5,'B',$,$,#19,$,$,.ELEMENT.,$,$,$);
#21=IFCCARTESIANPOINT((0.,0.,0.));
#22=IFCAXIS2PLACEMENT3D(#21,$,$);
#23=IFCLOCALPLACEMENT(#19,#22);
#24=IFCBUILDINGSTOREY('0000G00000000000000004',#5,'L',$,$,#23,$,$,.ELEMENT.,0.);
#25=IFCRELAGGREGATES('0000G00000000000000005',#5,$,$,#12,(#16));
#26=IFCRELAGGREGATES('0000G00000000000000006',#5,$,$,#16,(#20));
#27=IFCRELAGGREGATES('0000G00000000000000007',#5,$,$,#20,(#24));
)IFC";

//! Generated cases, each after THE_STRUCTURE. A member of two mapped
//! items of one map: #53 mirrored and scaled by 0.902277, #59 turned and
//! 4.98 m away; the opening #77 passes through #53 only.
const char* const THE_MAPPED_ITEMS = R"IFC(
#28=IFCCARTESIANPOINT((4253.522089,-2554.008365,0.));
#29=IFCDIRECTION((0.,0.,1.));
#30=IFCDIRECTION((-0.315471,0.948935,0.));
#31=IFCAXIS2PLACEMENT3D(#28,#29,#30);
#32=IFCLOCALPLACEMENT(#23,#31);
#33=IFCCARTESIANPOINT((0.,0.));
#34=IFCCARTESIANPOINT((1056.185098,0.));
#35=IFCCARTESIANPOINT((1056.185098,329.782281));
#36=IFCCARTESIANPOINT((105.509807,329.782281));
#37=IFCCARTESIANPOINT((105.509807,755.635155));
#38=IFCCARTESIANPOINT((0.,755.635155));
#39=IFCPOLYLINE((#33,#34,#35,#36,#37,#38,#33));
#40=IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#39);
#41=IFCCARTESIANPOINT((0.,0.,0.));
#42=IFCAXIS2PLACEMENT3D(#41,$,$);
#43=IFCDIRECTION((0.,0.,1.));
#44=IFCEXTRUDEDAREASOLID(#40,#42,#43,301.970875);
#45=IFCCARTESIANPOINT((0.,0.,0.));
#46=IFCAXIS2PLACEMENT3D(#45,$,$);
#47=IFCSHAPEREPRESENTATION(#11,'Body','SweptSolid',(#44));
#48=IFCREPRESENTATIONMAP(#46,#47);
#49=IFCDIRECTION((-0.868606,-0.453207,-0.200317));
#50=IFCDIRECTION((0.01732,0.376253,-0.926355));
#51=IFCCARTESIANPOINT((78.410994,48.045311,75.869945));
#52=IFCCARTESIANTRANSFORMATIONOPERATOR3D(#49,#50,#51,0.902277,$);
#53=IFCMAPPEDITEM(#48,#52);
#54=IFCDIRECTION((-0.187287,-0.910665,-0.368256));
#55=IFCDIRECTION((0.946905,-0.067635,-0.31432));
#56=IFCCARTESIANPOINT((4980.179787,-2.86051,34.461242));
#57=IFCDIRECTION((-0.261334,0.407571,-0.87498));
#58=IFCCARTESIANTRANSFORMATIONOPERATOR3D(#54,#55,#56,1.,#57);
#59=IFCMAPPEDITEM(#48,#58);
#60=IFCSHAPEREPRESENTATION(#11,'Body','MappedRepresentation',(#53,#59));
#61=IFCPRODUCTDEFINITIONSHAPE($,$,(#60));
#62=IFCMEMBER('0685G00000000000000008',#5,'M685',$,$,#32,#61,$);
#63=IFCCARTESIANPOINT((197.445498,-197.445498));
#64=IFCAXIS2PLACEMENT2D(#63,$);
#65=IFCRECTANGLEPROFILEDEF(.AREA.,$,#64,394.890995,394.890995);
#66=IFCCARTESIANPOINT((-167.1934,-3000.,3.239499));
#67=IFCDIRECTION((0.,1.,0.));
#68=IFCDIRECTION((1.,0.,0.));
#69=IFCAXIS2PLACEMENT3D(#66,#67,#68);
#70=IFCDIRECTION((0.,0.,1.));
#71=IFCEXTRUDEDAREASOLID(#65,#69,#70,6000.);
#72=IFCCARTESIANPOINT((0.,0.,0.));
#73=IFCAXIS2PLACEMENT3D(#72,$,$);
#74=IFCLOCALPLACEMENT(#32,#73);
#75=IFCSHAPEREPRESENTATION(#11,'Body','SweptSolid',(#71));
#76=IFCPRODUCTDEFINITIONSHAPE($,$,(#75));
#77=IFCOPENINGELEMENT('0685G00000000000000009',#5,'O',$,$,#74,#76,$);
#78=IFCRELVOIDSELEMENT('0685G00000000000000010',#5,$,$,#62,#77);
#79=IFCRELCONTAINEDINSPATIALSTRUCTURE('0685G00000000000000011',#5,$,$,(#62),#24);
)IFC";

//! A wall of 3,805.31 x 223.12 x 2,053.992, clipped by a plane 0.24 um under
//! its top, tilted 3.33e-6 rad (agreement false: what lies above goes).
const char* const THE_SMALL_ANGLE_CLIP = R"IFC(
#28=IFCCARTESIANPOINT((-3576.91123946198,-1600.94779078694,0.));
#29=IFCDIRECTION((0.,0.,1.));
#30=IFCDIRECTION((0.649916428250992,0.760005681748152,0.));
#31=IFCAXIS2PLACEMENT3D(#28,#29,#30);
#32=IFCLOCALPLACEMENT(#23,#31);
#33=IFCCARTESIANPOINT((1902.65480925823,111.560001637535));
#34=IFCAXIS2PLACEMENT2D(#33,$);
#35=IFCRECTANGLEPROFILEDEF(.AREA.,$,#34,3805.30961851647,223.12000327507);
#36=IFCCARTESIANPOINT((0.,0.,0.));
#37=IFCAXIS2PLACEMENT3D(#36,$,$);
#38=IFCDIRECTION((0.,0.,1.));
#39=IFCEXTRUDEDAREASOLID(#35,#37,#38,2053.99213743602);
#40=IFCCARTESIANPOINT((1093.88018826299,0.,2053.99189826318));
#41=IFCDIRECTION((3.32969246855553E-06,0.,0.999999999994457));
#42=IFCDIRECTION((-0.999999999994457,0.,3.32969246855553E-06));
#43=IFCAXIS2PLACEMENT3D(#40,#41,#42);
#44=IFCPLANE(#43);
#45=IFCHALFSPACESOLID(#44,.F.);
#46=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#39,#45);
#47=IFCSHAPEREPRESENTATION(#11,'Body','Clipping',(#46));
#48=IFCPRODUCTDEFINITIONSHAPE($,$,(#47));
#49=IFCWALL('1799G00000000000000008',#5,'A1799',$,$,#32,#48,$);
#50=IFCRELCONTAINEDINSPATIALSTRUCTURE('1799G00000000000000009',#5,$,$,(#49),#24);
)IFC";

//! A wall of 3,865 x 290 x 3,175, clipped by a plane 0.25 um over its top
//! at 3,060 along it, tilted 3.77e-6 rad, its normal down (agreement true:
//! what lies above goes).
const char* const THE_DOWNWARD_SMALL_ANGLE_CLIP = R"IFC(
#28=IFCCARTESIANPOINT((-7140.,-16205.,0.));
#29=IFCDIRECTION((0.,0.,1.));
#30=IFCDIRECTION((0.87666098159497,0.48110863986104,0.));
#31=IFCAXIS2PLACEMENT3D(#28,#29,#30);
#32=IFCLOCALPLACEMENT(#23,#31);
#33=IFCCARTESIANPOINT((1932.5,0.));
#34=IFCAXIS2PLACEMENT2D(#33,$);
#35=IFCRECTANGLEPROFILEDEF(.AREA.,$,#34,3865.,290.);
#36=IFCCARTESIANPOINT((0.,0.,0.));
#37=IFCAXIS2PLACEMENT3D(#36,$,$);
#38=IFCDIRECTION((0.,0.,1.));
#39=IFCEXTRUDEDAREASOLID(#35,#37,#38,3175.);
#40=IFCCARTESIANPOINT((3060.,0.,3175.00025101713527));
#41=IFCDIRECTION((0.00000377128644,0.,-0.99999999999289));
#42=IFCDIRECTION((0.99999999999289,0.,0.00000377128644));
#43=IFCAXIS2PLACEMENT3D(#40,#41,#42);
#44=IFCPLANE(#43);
#45=IFCHALFSPACESOLID(#44,.T.);
#46=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#39,#45);
#47=IFCSHAPEREPRESENTATION(#11,'Body','Clipping',(#46));
#48=IFCPRODUCTDEFINITIONSHAPE($,$,(#47));
#49=IFCWALL('1799G00000000000000010',#5,'A1800',$,$,#32,#48,$);
#50=IFCRELCONTAINEDINSPATIALSTRUCTURE('1799G00000000000000011',#5,$,$,(#49),#24);
)IFC";

//! A slab of generated seed 64066, 7,665 x 4,255 x 195, clipped by a plane
//! tilted 2.44e-6 rad, its normal down, crossing its top at 6,357.9 along
//! it and 0.0032 over it at its far end, and voided by the one of its
//! openings through that end (#145).
const char* const THE_CLIPPED_END_OPENED = R"IFC(
#99=IFCDIRECTION((0.,0.,1.));
#100=IFCCARTESIANPOINT((8225.,-1405.,1865.));
#101=IFCDIRECTION((0.,0.,1.));
#102=IFCDIRECTION((-0.43521501249348,-0.90032654792598,0.));
#103=IFCAXIS2PLACEMENT3D(#100,#101,#102);
#104=IFCLOCALPLACEMENT(#23,#103);
#105=IFCCARTESIANPOINT((3832.5,0.));
#106=IFCAXIS2PLACEMENT2D(#105,$);
#107=IFCRECTANGLEPROFILEDEF(.AREA.,$,#106,7665.,4255.);
#108=IFCEXTRUDEDAREASOLID(#107,#10,#99,195.);
#109=IFCCARTESIANPOINT((6430.,0.,195.00017586427492));
#110=IFCDIRECTION((0.00000243916391,0.,-0.99999999999703));
#111=IFCDIRECTION((-0.99999999999703,0.,-0.00000243916391));
#112=IFCAXIS2PLACEMENT3D(#109,#110,#111);
#113=IFCPLANE(#112);
#114=IFCHALFSPACESOLID(#113,.T.);
#115=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#108,#114);
#116=IFCSHAPEREPRESENTATION(#11,'Body','Clipping',(#115));
#117=IFCPRODUCTDEFINITIONSHAPE($,$,(#116));
#118=IFCSLAB('4066G00000000000000001',#5,'E',$,$,#104,#117,$,.FLOOR.);
#136=IFCCARTESIANPOINT((0.,0.));
#137=IFCAXIS2PLACEMENT2D(#136,$);
#138=IFCRECTANGLEPROFILEDEF(.AREA.,$,#137,710.,1185.);
#139=IFCEXTRUDEDAREASOLID(#138,#10,#99,265.);
#140=IFCSHAPEREPRESENTATION(#11,'Body','SweptSolid',(#139));
#141=IFCPRODUCTDEFINITIONSHAPE($,$,(#140));
#142=IFCCARTESIANPOINT((7310.,-417.5,-55.));
#143=IFCAXIS2PLACEMENT3D(#142,$,$);
#144=IFCLOCALPLACEMENT(#104,#143);
#145=IFCOPENINGELEMENT('4066G00000000000000002',#5,'O',$,$,#144,#141,$);
#146=IFCRELVOIDSELEMENT('4066G00000000000000003',#5,$,$,#118,#145);
#173=IFCRELCONTAINEDINSPATIALSTRUCTURE('4066G00000000000000004',#5,$,$,(#118,#145),#24);
)IFC";

//! A wall of 5,490 x 240 x 2,935, clipped by a plane 7.6 um over its top
//! at 4,980 along it, tilted 3.79e-6 rad, its normal down, and voided by
//! four openings: an L through it and its top (#179), two recesses (#134
//! at its end, #160) and one past its far end (#147).
const char* const THE_CLIPPED_TOP_OPENED = R"IFC(
#99=IFCDIRECTION((0.,0.,1.));
#100=IFCCARTESIANPOINT((-12365.,14980.,0.));
#101=IFCAXIS2PLACEMENT3D(#100,$,$);
#102=IFCLOCALPLACEMENT(#23,#101);
#103=IFCCARTESIANPOINT((2745.,0.));
#104=IFCAXIS2PLACEMENT2D(#103,$);
#105=IFCRECTANGLEPROFILEDEF(.AREA.,$,#104,5490.,240.);
#106=IFCEXTRUDEDAREASOLID(#105,#10,#99,2935.);
#107=IFCCARTESIANPOINT((4980.,0.,2935.00762851635));
#108=IFCDIRECTION((0.00000378745619,0.,-0.99999999999283));
#109=IFCDIRECTION((-0.99999999999283,0.,-0.00000378745619));
#110=IFCAXIS2PLACEMENT3D(#107,#108,#109);
#111=IFCPLANE(#110);
#112=IFCHALFSPACESOLID(#111,.T.);
#113=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#106,#112);
#114=IFCSHAPEREPRESENTATION(#11,'Body','Clipping',(#113));
#115=IFCPRODUCTDEFINITIONSHAPE($,$,(#114));
#116=IFCWALL('2354G00000000000000001',#5,'E',$,$,#102,#115,$);
#117=IFCCARTESIANPOINT((4370.,1365.));
#118=IFCCARTESIANPOINT((5100.,1365.));
#119=IFCCARTESIANPOINT((5100.,915.));
#120=IFCCARTESIANPOINT((5490.,915.));
#121=IFCCARTESIANPOINT((5490.,580.));
#122=IFCCARTESIANPOINT((4370.,580.));
#123=IFCCARTESIANPOINT((4370.,1365.));
#124=IFCPOLYLINE((#117,#118,#119,#120,#121,#122,#123));
#125=IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#124);
#126=IFCEXTRUDEDAREASOLID(#125,#10,#99,160.);
#127=IFCSHAPEREPRESENTATION(#11,'Body','SweptSolid',(#126));
#128=IFCPRODUCTDEFINITIONSHAPE($,$,(#127));
#129=IFCCARTESIANPOINT((0.,185.,0.));
#130=IFCDIRECTION((0.,-1.,0.));
#131=IFCDIRECTION((1.,0.,0.));
#132=IFCAXIS2PLACEMENT3D(#129,#130,#131);
#133=IFCLOCALPLACEMENT(#102,#132);
#134=IFCOPENINGELEMENT('2354G00000000000000002',#5,'O',$,$,#133,#128,$);
#135=IFCRELVOIDSELEMENT('2354G00000000000000003',#5,$,$,#116,#134);
#136=IFCCARTESIANPOINT((0.,0.));
#137=IFCAXIS2PLACEMENT2D(#136,$);
#138=IFCRECTANGLEPROFILEDEF(.AREA.,$,#137,650.,1070.);
#139=IFCEXTRUDEDAREASOLID(#138,#10,#99,235.);
#140=IFCSHAPEREPRESENTATION(#11,'Body','SweptSolid',(#139));
#141=IFCPRODUCTDEFINITIONSHAPE($,$,(#140));
#142=IFCCARTESIANPOINT((5140.,240.,2060.));
#143=IFCDIRECTION((0.,-1.,0.));
#144=IFCDIRECTION((1.,0.,0.));
#145=IFCAXIS2PLACEMENT3D(#142,#143,#144);
#146=IFCLOCALPLACEMENT(#102,#145);
#147=IFCOPENINGELEMENT('2354G00000000000000004',#5,'O',$,$,#146,#141,$);
#148=IFCRELVOIDSELEMENT('2354G00000000000000005',#5,$,$,#116,#147);
#149=IFCCARTESIANPOINT((537.5,-1907.5));
#150=IFCAXIS2PLACEMENT2D(#149,$);
#151=IFCRECTANGLEPROFILEDEF(.AREA.,$,#150,805.,1185.);
#152=IFCEXTRUDEDAREASOLID(#151,#10,#99,120.);
#153=IFCSHAPEREPRESENTATION(#11,'Body','SweptSolid',(#152));
#154=IFCPRODUCTDEFINITIONSHAPE($,$,(#153));
#155=IFCCARTESIANPOINT((0.,-165.,0.));
#156=IFCDIRECTION((0.,1.,0.));
#157=IFCDIRECTION((1.,0.,0.));
#158=IFCAXIS2PLACEMENT3D(#155,#156,#157);
#159=IFCLOCALPLACEMENT(#102,#158);
#160=IFCOPENINGELEMENT('2354G00000000000000006',#5,'O',$,$,#159,#154,$);
#161=IFCRELVOIDSELEMENT('2354G00000000000000007',#5,$,$,#116,#160);
#162=IFCCARTESIANPOINT((3605.,1845.));
#163=IFCCARTESIANPOINT((4785.,1845.));
#164=IFCCARTESIANPOINT((4785.,3025.));
#165=IFCCARTESIANPOINT((4195.,3025.));
#166=IFCCARTESIANPOINT((4195.,3960.));
#167=IFCCARTESIANPOINT((3605.,3960.));
#168=IFCCARTESIANPOINT((3605.,1845.));
#169=IFCPOLYLINE((#162,#163,#164,#165,#166,#167,#168));
#170=IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#169);
#171=IFCEXTRUDEDAREASOLID(#170,#10,#99,370.);
#172=IFCSHAPEREPRESENTATION(#11,'Body','SweptSolid',(#171));
#173=IFCPRODUCTDEFINITIONSHAPE($,$,(#172));
#174=IFCCARTESIANPOINT((0.,210.,0.));
#175=IFCDIRECTION((0.,-1.,0.));
#176=IFCDIRECTION((1.,0.,0.));
#177=IFCAXIS2PLACEMENT3D(#174,#175,#176);
#178=IFCLOCALPLACEMENT(#102,#177);
#179=IFCOPENINGELEMENT('2354G00000000000000008',#5,'O',$,$,#178,#173,$);
#180=IFCRELVOIDSELEMENT('2354G00000000000000009',#5,$,$,#116,#179);
#181=IFCRELCONTAINEDINSPATIALSTRUCTURE('2354G00000000000000010',#5,$,$,(#116,#134,#147,#160,#179),#24);
)IFC";

//! A column, a rectangle of 163.5 x 1,887.3 turned about its edge by
//! 6.283185, less the box opening #64 across it.
const char* const THE_NEAR_FULL_TURN = R"IFC(
#28=IFCCARTESIANPOINT((1707.061722,4192.259792,0.));
#29=IFCDIRECTION((0.,0.,1.));
#30=IFCDIRECTION((0.271137,-0.962541,0.));
#31=IFCAXIS2PLACEMENT3D(#28,#29,#30);
#32=IFCLOCALPLACEMENT(#23,#31);
#33=IFCCARTESIANPOINT((0.,0.,0.));
#34=IFCDIRECTION((0.,1.,0.));
#35=IFCAXIS1PLACEMENT(#33,#34);
#36=IFCCARTESIANPOINT((0.,0.));
#37=IFCCARTESIANPOINT((163.51044,0.));
#38=IFCCARTESIANPOINT((163.51044,1887.31908));
#39=IFCCARTESIANPOINT((0.,1887.31908));
#40=IFCPOLYLINE((#36,#37,#38,#39,#36));
#41=IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#40);
#42=IFCCARTESIANPOINT((0.,0.,0.));
#43=IFCDIRECTION((0.,-1.,0.));
#44=IFCDIRECTION((1.,0.,0.));
#45=IFCAXIS2PLACEMENT3D(#42,#43,#44);
#46=IFCREVOLVEDAREASOLID(#41,#45,#35,6.283185);
#47=IFCSHAPEREPRESENTATION(#11,'Body','SweptSolid',(#46));
#48=IFCPRODUCTDEFINITIONSHAPE($,$,(#47));
#49=IFCCOLUMN('1049G00000000000000008',#5,'R1049',$,$,#32,#48,$);
#50=IFCCARTESIANPOINT((167.30226,-164.57502));
#51=IFCAXIS2PLACEMENT2D(#50,$);
#52=IFCRECTANGLEPROFILEDEF(.AREA.,$,#51,334.604519,329.15004);
#53=IFCCARTESIANPOINT((-64.947801,-3000.,581.616638));
#54=IFCDIRECTION((0.,1.,0.));
#55=IFCDIRECTION((1.,0.,0.));
#56=IFCAXIS2PLACEMENT3D(#53,#54,#55);
#57=IFCDIRECTION((0.,0.,1.));
#58=IFCEXTRUDEDAREASOLID(#52,#56,#57,6000.);
#59=IFCCARTESIANPOINT((0.,0.,0.));
#60=IFCAXIS2PLACEMENT3D(#59,$,$);
#61=IFCLOCALPLACEMENT(#32,#60);
#62=IFCSHAPEREPRESENTATION(#11,'Body','SweptSolid',(#58));
#63=IFCPRODUCTDEFINITIONSHAPE($,$,(#62));
#64=IFCOPENINGELEMENT('1049G00000000000000009',#5,'O',$,$,#61,#63,$);
#65=IFCRELVOIDSELEMENT('1049G00000000000000010',#5,$,$,#49,#64);
#66=IFCRELCONTAINEDINSPATIALSTRUCTURE('1049G00000000000000011',#5,$,$,(#49),#24);
)IFC";

//! A slab of a concave 7-gon extruded 285.89 and clipped by one half space
//! through a corner of its top; the sides from the third and the fifth
//! corner cross, a loop of 872 mm2 turned against the outline.
const char* const THE_CONCAVE_7GON = R"IFC(
#1=IFCPERSON($,'gen',$,$,$,$,$,$);
#2=IFCORGANIZATION($,'gen',$,$,$);
#3=IFCPERSONANDORGANIZATION(#1,#2,$);
#4=IFCORGANIZATION($,'gen',$,$,$);
#5=IFCAPPLICATION(#4,'1','gen_clip','gen_clip');
#6=IFCOWNERHISTORY(#3,#5,$,.ADDED.,$,$,$,0);
#7=IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.);
#8=IFCSIUNIT(*,.PLANEANGLEUNIT.,$,.RADIAN.);
#9=IFCUNITASSIGNMENT((#7,#8));
#10=IFCCARTESIANPOINT((0.0,0.0,0.0));
#11=IFCAXIS2PLACEMENT3D(#10,$,$);
#12=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-05,#11,$);
#13=IFCPROJECT('XSd3000000000000000000',#6,'P',$,$,$,$,(#12),#9);
#14=IFCCARTESIANPOINT((0.0,0.0,0.0));
#15=IFCAXIS2PLACEMENT3D(#14,$,$);
#16=IFCLOCALPLACEMENT($,#15);
#17=IFCSITE('YSd3000000000000000000',#6,'S',$,$,#16,$,$,.ELEMENT.,$,$,$,$,$);
#18=IFCCARTESIANPOINT((0.0,0.0,0.0));
#19=IFCAXIS2PLACEMENT3D(#18,$,$);
#20=IFCLOCALPLACEMENT(#16,#19);
#21=IFCBUILDING('ZSd3000000000000000000',#6,'B',$,$,#20,$,$,.ELEMENT.,$,$,$);
#22=IFCCARTESIANPOINT((0.0,0.0,0.0));
#23=IFCAXIS2PLACEMENT3D(#22,$,$);
#24=IFCLOCALPLACEMENT(#20,#23);
#25=IFCBUILDINGSTOREY('aSd3000000000000000000',#6,'L',$,$,#24,$,$,.ELEMENT.,0.);
#26=IFCRELAGGREGATES('bSd3000000000000000000',#6,$,$,#13,(#17));
#27=IFCRELAGGREGATES('cSd3000000000000000000',#6,$,$,#17,(#21));
#28=IFCRELAGGREGATES('dSd3000000000000000000',#6,$,$,#21,(#25));
#29=IFCCARTESIANPOINT((5076.075275,-41976.40542,0.0));
#30=IFCAXIS2PLACEMENT3D(#29,$,$);
#31=IFCLOCALPLACEMENT(#24,#30);
#32=IFCCARTESIANPOINT((4394.884948,3804.629221));
#33=IFCCARTESIANPOINT((3354.915242,4333.16893));
#34=IFCCARTESIANPOINT((1833.515131,4166.148419));
#35=IFCCARTESIANPOINT((1047.281955,1548.071737));
#36=IFCCARTESIANPOINT((1108.512208,1777.590066));
#37=IFCCARTESIANPOINT((3891.639478,608.197066));
#38=IFCCARTESIANPOINT((3803.243998,2191.070889));
#39=IFCPOLYLINE((#32,#33,#34,#35,#36,#37,#38,#32));
#40=IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#39);
#41=IFCCARTESIANPOINT((0.0,0.0,0.0));
#42=IFCAXIS2PLACEMENT3D(#41,$,$);
#43=IFCDIRECTION((0.0,0.0,1.0));
#44=IFCEXTRUDEDAREASOLID(#40,#42,#43,285.892024);
#45=IFCCARTESIANPOINT((1833.515131,4166.148419,285.892024));
#46=IFCDIRECTION((0.507186,0.070248,-0.858969));
#47=IFCDIRECTION((-0.0,0.9966725533839468,0.08150963949818386));
#48=IFCAXIS2PLACEMENT3D(#45,#46,#47);
#49=IFCPLANE(#48);
#50=IFCHALFSPACESOLID(#49,.F.);
#51=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#44,#50);
#52=IFCSHAPEREPRESENTATION(#12,'Body','Clipping',(#51));
#53=IFCPRODUCTDEFINITIONSHAPE($,$,(#52));
#54=IFCWALL('eSd3000000000000000000',#6,'W948',$,$,#31,#53,$);
#55=IFCRELCONTAINEDINSPATIALSTRUCTURE('fSd3000000000000000000',#6,$,$,(#54),#25);
#56=IFCCARTESIANPOINT((0.0,0.0,0.0));
#57=IFCAXIS2PLACEMENT3D(#56,$,$);
#58=IFCLOCALPLACEMENT(#31,#57);
#59=IFCCARTESIANPOINT((0.0,0.0));
#60=IFCAXIS2PLACEMENT2D(#59,$);
#61=IFCRECTANGLEPROFILEDEF(.AREA.,$,#60,1126.550698,913.496673);
#62=IFCCARTESIANPOINT((1241.104629,2799.809238,0.0));
#63=IFCDIRECTION((0.0,0.0,1.0));
#64=IFCDIRECTION((1.0,0.0,0.0));
#65=IFCAXIS2PLACEMENT3D(#62,#63,#64);
#66=IFCDIRECTION((0.0,0.0,1.0));
#67=IFCEXTRUDEDAREASOLID(#61,#65,#66,285.892024);
#68=IFCSHAPEREPRESENTATION(#12,'Body','SweptSolid',(#67));
#69=IFCPRODUCTDEFINITIONSHAPE($,$,(#68));
#70=IFCOPENINGELEMENT('qSd3000000000000000000',#6,'O0',$,$,#58,#69,$);
)IFC";

//! What tornavellconv made of an IFC text: its status and console, and the
//! volumes of the solids OCCT reads from the file written (STEP, or BRep,
//! which keeps the tolerances), in increasing order.
struct Run
{
    int                 Status = -1;
    std::string         Out;
    bool                IsRead = false;
    bool                IsValid = false;
    std::vector<double> Volumes;
    //! Faces of the shape read, and those of them bounded by three edges.
    int Faces = 0, Triangles = 0;

    double Total() const { return std::accumulate (Volumes.begin(), Volumes.end(), 0.); }
    size_t Count (const std::string& theText) const
    {
        size_t aCount = 0;
        for (size_t aPos = Out.find (theText); aPos != std::string::npos; aPos = Out.find (theText, aPos + 1)) {
            ++aCount;
        }
        return aCount;
    }
};

//! theRecords with theOld, which must be in it, replaced by theNew.
std::string Replaced (const std::string& theRecords, const std::string& theOld, const std::string& theNew)
{
    std::string  aText = theRecords;
    const size_t aPos = aText.find (theOld);
    EXPECT_NE (aPos, std::string::npos) << theOld;
    return aPos == std::string::npos ? aText : aText.replace (aPos, theOld.size(), theNew);
}

//! The volumes of theShape's solids, in increasing order.
std::vector<double> Volumes (const TopoDS_Shape& theShape)
{
    std::vector<double> aVolumes;
    for (TopExp_Explorer anIt (theShape, TopAbs_SOLID); anIt.More(); anIt.Next()) {
        GProp_GProps aProps;
        BRepGProp::VolumeProperties (anIt.Current(), aProps);
        aVolumes.push_back (aProps.Mass());
    }
    std::sort (aVolumes.begin(), aVolumes.end());
    return aVolumes;
}

//! theRecords, a file's data section, through tornavellconv to theOutput
//! ("out.step" or "out.brep"), read back by OCCT; the header names
//! theSchema.
Run Convert (const std::string& theRecords, const QString& theOutput = QStringLiteral ("out.step"), const char* theSchema = "IFC2X3")
{
    Run                  aRun;
    TornavellTest::User  aUser;
    QTemporaryDir        aDir;
    const QString        anInput = aDir.path() + QStringLiteral ("/in.ifc");
    const QString        anOutput = aDir.path() + QLatin1Char ('/') + theOutput;
    const std::string    aHead = Replaced (THE_HEAD, "'IFC2X3'", std::string ("'") + theSchema + "'");
    if (!TornavellTest::WriteText (anInput, QString::fromStdString (aHead + theRecords + THE_TAIL))) {
        return aRun;
    }
    const TornavellTest::Result aResult = TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                                                              { QStringLiteral ("-i"), anInput, QStringLiteral ("-e"), anOutput },
                                                              aUser.Environment(), aDir.path());
    aRun.Status = aResult.myStatus;
    aRun.Out = (aResult.myOut + aResult.myErr).toStdString();
    if (!QFile::exists (anOutput)) {
        return aRun;
    }
    TopoDS_Shape aShape;
    if (theOutput.endsWith (QStringLiteral (".brep"))) {
        BRep_Builder aBuilder;
        aRun.IsRead = BRepTools::Read (aShape, anOutput.toLocal8Bit().constData(), aBuilder);
    } else {
        STEPControl_Reader aReader;
        aRun.IsRead = aReader.ReadFile (anOutput.toLocal8Bit().constData()) == IFSelect_RetDone && aReader.TransferRoots() > 0;
        aShape = aRun.IsRead ? aReader.OneShape() : TopoDS_Shape();
    }
    aRun.IsRead = aRun.IsRead && !aShape.IsNull();
    aRun.IsValid = aRun.IsRead && BRepCheck_Analyzer (aShape).IsValid();
    aRun.Volumes = aRun.IsRead ? Volumes (aShape) : std::vector<double>();
    for (TopExp_Explorer aFace (aShape, TopAbs_FACE); aFace.More(); aFace.Next()) {
        int anEdges = 0;
        for (TopExp_Explorer anEdge (aFace.Current(), TopAbs_EDGE); anEdge.More(); anEdge.Next()) {
            ++anEdges;
        }
        ++aRun.Faces;
        aRun.Triangles += anEdges == 3 ? 1 : 0;
    }
    return aRun;
}

//! Expects theRun to have ended with status 0 and "Done." for the file it
//! wrote, no ERROR, and OCCT to have read a valid shape.
void ExpectDone (const Run& theRun, const char* theName)
{
    EXPECT_EQ (theRun.Status, 0) << theName << "\n" << theRun.Out;
    EXPECT_EQ (theRun.Count ("ERROR"), 0u) << theName << "\n" << theRun.Out;
    EXPECT_TRUE (theRun.IsRead && theRun.IsValid) << theName << "\n" << theRun.Out;
}

//! Records of a generated model, numbered from 100 on: a project, a site
//! and a wall #56 in it, from the origin along x, of theLength,
//! theThickness (from y 0) and theHeight; its openings are added after.
struct Walled
{
    std::string Text;
    int         Next = 100;

    Walled (double theLength, double theThickness, double theHeight)
    {
        Text = "#1=IFCPROJECT('g1',$,'P',$,$,$,$,(#20),#10);\n#10=IFCUNITASSIGNMENT((#11));\n#11=IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.);\n"
               "#20=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-5,#21,$);\n#21=IFCAXIS2PLACEMENT3D(#22,$,$);\n"
               "#22=IFCCARTESIANPOINT((0.,0.,0.));\n#23=IFCDIRECTION((0.,0.,1.));\n#30=IFCSITE('g2',$,'Site',$,$,#31,$,$,.ELEMENT.,$,$,$,$,$);\n"
               "#31=IFCLOCALPLACEMENT($,#21);\n#40=IFCRELAGGREGATES('g3',$,$,$,#1,(#30));\n"
               "#56=IFCWALL('w1',$,'Wall',$,$,#31,#55,$);\n#57=IFCRELCONTAINEDINSPATIALSTRUCTURE('g4',$,$,$,(#56),#30);\n";
        const int anItem = Extrusion ({ { 0., 0. }, { theLength, 0. }, { theLength, theThickness }, { 0., theThickness } }, theHeight);
        Text += "#54=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#" + std::to_string (anItem) + "));\n#55=IFCPRODUCTDEFINITIONSHAPE($,$,(#54));\n";
    }

    int Add (const std::string& theRecord)
    {
        Text += "#" + std::to_string (Next) + "=" + theRecord + ";\n";
        return Next++;
    }

    static std::string Ref (int theNumber) { return "#" + std::to_string (theNumber); }

    static std::string List (const std::vector<int>& theNumbers)
    {
        std::string aList;
        for (const int aNumber : theNumbers) {
            aList += (aList.empty() ? "(" : ",") + Ref (aNumber);
        }
        return aList + ")";
    }

    //! The outline thePoints (x, y) drawn up from z 0 by theHeight.
    int Extrusion (const std::vector<gp_XY>& thePoints, double theHeight)
    {
        std::vector<int> aPoints;
        for (const gp_XY& aPoint : thePoints) {
            aPoints.push_back (Add ("IFCCARTESIANPOINT((" + std::to_string (aPoint.X()) + "," + std::to_string (aPoint.Y()) + "))"));
        }
        aPoints.push_back (aPoints.front());
        const int aLine = Add ("IFCPOLYLINE(" + List (aPoints) + ")");
        const int aProfile = Add ("IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$," + Ref (aLine) + ")");
        return Add ("IFCEXTRUDEDAREASOLID(" + Ref (aProfile) + ",#21,#23," + std::to_string (theHeight) + ")");
    }

    //! A faceted brep of triangles only, as exporters tessellate: the
    //! prism of the outline thePoints (x, z; counterclockwise, star-shaped
    //! about its first point) from y theFirst to theLast, each end a fan
    //! from that point, each side two triangles.
    int Triangles (const std::vector<gp_XY>& thePoints, double theFirst, double theLast)
    {
        std::vector<int> aNear, aFar;
        for (const gp_XY& aPoint : thePoints) {
            const std::string x = std::to_string (aPoint.X()), z = std::to_string (aPoint.Y());
            aNear.push_back (Add ("IFCCARTESIANPOINT((" + x + "," + std::to_string (theFirst) + "," + z + "))"));
            aFar.push_back (Add ("IFCCARTESIANPOINT((" + x + "," + std::to_string (theLast) + "," + z + "))"));
        }
        std::vector<int> aFaces;
        const auto       aTriangle = [&] (int a, int b, int c) {
            const int aLoop = Add ("IFCPOLYLOOP(" + List ({ a, b, c }) + ")");
            const int aBound = Add ("IFCFACEOUTERBOUND(" + Ref (aLoop) + ",.T.)");
            aFaces.push_back (Add ("IFCFACE((" + Ref (aBound) + "))"));
        };
        const size_t n = thePoints.size();
        for (size_t i = 1; i + 1 < n; ++i) {
            aTriangle (aNear[0], aNear[i], aNear[i + 1]);
            aTriangle (aFar[0], aFar[i + 1], aFar[i]);
        }
        for (size_t i = 0; i < n; ++i) {
            const size_t j = (i + 1) % n;
            aTriangle (aNear[i], aFar[i], aFar[j]);
            aTriangle (aNear[i], aFar[j], aNear[j]);
        }
        return Add ("IFCFACETEDBREP(" + Ref (Add ("IFCCLOSEDSHELL(" + List (aFaces) + ")")) + ")");
    }

    //! An opening of the wall, of the item theItem, a faceted brep or else
    //! an extrusion.
    void Opening (int theItem, bool theIsBrep)
    {
        const int aShape = Add (std::string ("IFCSHAPEREPRESENTATION(#20,'Body','") + (theIsBrep ? "Brep" : "SweptSolid") + "',(" + Ref (theItem) + "))");
        const int aProduct = Add ("IFCPRODUCTDEFINITIONSHAPE($,$,(" + Ref (aShape) + "))");
        const int anOpening = Add ("IFCOPENINGELEMENT('o" + std::to_string (Next) + "',$,'O',$,$,#31," + Ref (aProduct) + ",$)");
        Add ("IFCRELVOIDSELEMENT('v" + std::to_string (Next) + "',$,$,$,#56," + Ref (anOpening) + ")");
    }
};

} // namespace IFCBridge_CutsTestLocal

namespace IFCBCT = IFCBridge_CutsTestLocal;

// Two mapped items of one representation map, in either order, under an
// opening through the first: OCCT reads the first cut in two and the
// second whole, the volumes of OCCT's exact cut of the same operands
// (67,373,000 and 118,747,900 mm3). Each once took the other's cut, moved
// to its place: 14.5 % short, or the first left whole.
TEST (IFCBridge_CutsTest, MappedItemsUnderOneOpeningAreCutWhereTheyLie)
{
    for (const bool isSwapped : { false, true }) {
        const std::string aMapped = std::string (IFCBCT::THE_STRUCTURE) + IFCBCT::THE_MAPPED_ITEMS;
        const std::string aRecords = isSwapped ? IFCBCT::Replaced (aMapped, "(#53,#59)", "(#59,#53)") : aMapped;
        const IFCBCT::Run aRun = IFCBCT::Convert (aRecords);
        IFCBCT::ExpectDone (aRun, isSwapped ? "swapped" : "as written");
        ASSERT_EQ (aRun.Volumes.size(), 3u) << aRun.Out;
        EXPECT_NEAR (aRun.Volumes[2], 118747900., 1e-5 * 118747900.) << isSwapped;
        EXPECT_NEAR (aRun.Volumes[0] + aRun.Volumes[1], 67373000., 1e-5 * 67373000.) << isSwapped;
    }
}

// A half space a few microradians off the wall's top, crossing it: OCCT
// reads the wall less the wedge over the plane, its volume by hand (the
// integral of the kept height), in a BRep file too, which keeps the
// corners' tolerances. Tilted 3.33e-6 rad, 0.24 um under the top, the
// kernel's cut with a tenth of the fuzzy value joined the plane's line
// across the top into one corner 111 mm wide and kept six sevenths of the
// wall, valid. Tilted 3.77e-6 rad, its normal down, that cut came after
// the one at the fuzzy value was not valid, put both ends of the line
// into one corner 145 mm wide, and took a ninth of the wall, valid and
// without a word. Tilted 3.79e-6 rad, its normal down, under openings,
// the cut at the fuzzy value took nothing and widened the corners where
// the two cross, and the cut of the L through the top after it was
// refused, the L left uncut, with an ERROR: OCCT reads the wall less the
// wedge and the openings, as OCCT's exact cuts of the same operands give
// it. Tilted 2.44e-6 rad, its normal down, at most 0.0032 over a slab's
// top at one end, the cut at the fuzzy value joined the two corners of
// that end's top edge into one 2,128 mm wide, and the opening through the
// end after it was left uncut without a word (6,359,604,178 mm3 through
// BRep, 5,090,040,783 through STEP): OCCT reads the slab less the wedge
// (its integral by hand) and the opening.
TEST (IFCBridge_CutsTest, HalfSpaceAFewMicroradiansOffAFaceTakesItsWedge)
{
    const struct
    {
        const char* Name;
        const char* Records;
        double      Volume;
    } THE_CASES[] = {
        { "upward", IFCBCT::THE_SMALL_ANGLE_CLIP, 1743920032. },
        { "downward", IFCBCT::THE_DOWNWARD_SMALL_ANGLE_CLIP, 3558693849.97 },
        { "downward, under openings", IFCBCT::THE_CLIPPED_TOP_OPENED, 3340085627.12 },
        { "downward, over the top at the end an opening passes", IFCBCT::THE_CLIPPED_END_OPENED, 6195569107.64 },
    };
    for (const auto& aCase : THE_CASES) {
        for (const QString& anOutput : { QStringLiteral ("out.step"), QStringLiteral ("out.brep") }) {
            const IFCBCT::Run aRun = IFCBCT::Convert (std::string (IFCBCT::THE_STRUCTURE) + aCase.Records, anOutput);
            IFCBCT::ExpectDone (aRun, aCase.Name);
            ASSERT_EQ (aRun.Volumes.size(), 1u) << aCase.Name << "\n" << aRun.Out;
            EXPECT_NEAR (aRun.Volumes[0], aCase.Volume, 1e-6 * aCase.Volume) << aCase.Name << ", " << anOutput.toStdString() << "\n" << aRun.Out;
        }
    }
}

// A revolution of 6.283185 (2 pi to six decimals), or of 6.283184, less
// an opening across where its ends meet: OCCT reads the column less the
// opening, 137,895,200 mm3 as OCCT's exact cut of the full turn gives it.
// Short of the turn by that rounding, the ends stood a hair apart and the
// cut took nothing, without a word; 2 pi itself was cut right.
TEST (IFCBridge_CutsTest, RevolutionAHairShortOfAFullTurnIsCut)
{
    for (const char* anAngle : { "6.283185", "6.283184", "6.283185307179586" }) {
        const IFCBCT::Run aRun =
            IFCBCT::Convert (IFCBCT::Replaced (std::string (IFCBCT::THE_STRUCTURE) + IFCBCT::THE_NEAR_FULL_TURN, "#35,6.283185);", std::string ("#35,") + anAngle + ");"));
        IFCBCT::ExpectDone (aRun, anAngle);
        ASSERT_EQ (aRun.Volumes.size(), 1u) << anAngle << "\n" << aRun.Out;
        EXPECT_NEAR (aRun.Volumes[0], 137895200., 1e-5 * 137895200.) << anAngle;
    }
}

// The concave 7-gon whose sides cross, clipped by one half space: the loop
// turned against the outline is left out with one WARNING naming the
// profile, and OCCT reads one valid solid of the volume of OCCT's exact
// cut of the outline less that loop (the sides crossing at its corner).
// The extrusion of the outline as written is no valid solid, and its cut
// was refused: the slab was kept uncut, 2.25 m3 for 0.26, status 3.
TEST (IFCBridge_CutsTest, ClippedOutlineThatCrossesItselfKeepsItsLoop)
{
    // The outline without the twisted loop: corners 1 to 3, the crossing,
    // corners 6 and 7.
    const gp_XY aCorners[] = { { 4394.884948, 3804.629221 }, { 3354.915242, 4333.16893 }, { 1833.515131, 4166.148419 },
                               { 1115.3461591359242, 1774.7186289993156 }, { 3891.639478, 608.197066 }, { 3803.243998, 2191.070889 } };
    BRepBuilderAPI_MakePolygon aPolygon;
    for (const gp_XY& aCorner : aCorners) {
        aPolygon.Add (gp_Pnt (aCorner.X(), aCorner.Y(), 0.));
    }
    aPolygon.Close();
    const TopoDS_Shape aSlab = BRepPrimAPI_MakePrism (BRepBuilderAPI_MakeFace (aPolygon.Wire(), true).Face(), gp_Vec (0., 0., 285.892024)).Shape();
    const gp_Ax3       aPlane (gp_Pnt (1833.515131, 4166.148419, 285.892024), gp_Dir (0.507186, 0.070248, -0.858969));
    // Agreement false: the half space, and so what the clip takes, is on
    // the side of the normal.
    const TopoDS_Shape aHalf = BRepPrimAPI_MakeHalfSpace (BRepBuilderAPI_MakeFace (gp_Pln (aPlane), -1e5, 1e5, -1e5, 1e5).Face(),
                                                          aPlane.Location().Translated (gp_Vec (aPlane.Direction())))
                                   .Solid();
    const TopoDS_Shape aTool = BRepAlgoAPI_Common (aHalf, BRepPrimAPI_MakeBox (gp_Pnt (-2e4, -2e4, -2e4), gp_Pnt (2e4, 2e4, 2e4)).Shape()).Shape();
    const TopoDS_Shape anExact = BRepAlgoAPI_Cut (aSlab, aTool).Shape();
    ASSERT_TRUE (BRepCheck_Analyzer (anExact).IsValid());
    const std::vector<double> anExactVolumes = IFCBCT::Volumes (anExact);
    ASSERT_EQ (anExactVolumes.size(), 1u);

    const IFCBCT::Run aRun = IFCBCT::Convert (IFCBCT::THE_CONCAVE_7GON);
    IFCBCT::ExpectDone (aRun, "7-gon");
    EXPECT_EQ (aRun.Count ("WARNING: P/S/S/B/B/L/L/W948: The outer curve of the profile #40 crosses itself: the loops turning against it, of "
                           "872.168 mm2, are left out"),
               1u)
        << aRun.Out;
    ASSERT_EQ (aRun.Volumes.size(), 1u) << aRun.Out;
    EXPECT_NEAR (aRun.Volumes[0], anExactVolumes[0], 1e-6 * anExactVolumes[0]) << aRun.Out;
}

// A wall mapped by a non-uniform operator of scales (0, 0, 0), (1, 1e-300,
// 1) or (1e300, 1, 1), alone in the model: refused with the ERROR that (1,
// 0, 1) gets, and no file written. They were read as scale 1 (a wall of 9e9
// mm3), as a body of no volume and as one of infinite volume, with "Done.".
TEST (IFCBridge_CutsTest, MappedItemsScaledByNoScaleAreRefused)
{
    const std::string aWall = "#6=IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.);\n#7=IFCUNITASSIGNMENT((#6));\n#8=IFCCARTESIANPOINT((0.,0.,0.));\n"
                              "#9=IFCAXIS2PLACEMENT3D(#8,$,$);\n#10=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-05,#9,$);\n"
                              "#11=IFCPROJECT('0000000000000000000P01',$,'P',$,$,$,$,(#10),#7);\n#12=IFCLOCALPLACEMENT($,#9);\n"
                              "#13=IFCSITE('0000000000000000000S01',$,'S',$,$,#12,$,$,.ELEMENT.,$,$,$,$,$);\n"
                              "#16=IFCRELAGGREGATES('0000000000000000000A01',$,$,$,#11,(#13));\n#19=IFCDIRECTION((0.,0.,1.));\n"
                              "#101=IFCCARTESIANPOINT((5000.0,150.0));\n#102=IFCAXIS2PLACEMENT2D(#101,$);\n"
                              "#103=IFCRECTANGLEPROFILEDEF(.AREA.,$,#102,10000.0,300.0);\n#104=IFCEXTRUDEDAREASOLID(#103,#9,#19,3000.0);\n"
                              "#105=IFCSHAPEREPRESENTATION(#10,'Body','SweptSolid',(#104));\n#106=IFCREPRESENTATIONMAP(#9,#105);\n"
                              "#107=IFCCARTESIANPOINT((20000.,0.,0.));\n#109=IFCMAPPEDITEM(#106,#108);\n"
                              "#110=IFCSHAPEREPRESENTATION(#10,'Body','MappedRepresentation',(#109));\n#111=IFCPRODUCTDEFINITIONSHAPE($,$,(#110));\n"
                              "#112=IFCWALLSTANDARDCASE('0000000000000000000001',$,'W',$,$,#12,#111,$);\n"
                              "#113=IFCRELCONTAINEDINSPATIALSTRUCTURE('0000000000000000000002',$,$,$,(#112),#13);\n";
    for (const char* aScales : { "1.,$,0.,1.", "0.,$,0.,0.", "1.,$,1.E-300,1.", "1.E300,$,1.,1." }) {
        const IFCBCT::Run aRun = IFCBCT::Convert (aWall + "#108=IFCCARTESIANTRANSFORMATIONOPERATOR3DNONUNIFORM($,$,#107," + aScales + ");\n");
        EXPECT_EQ (aRun.Status, 1) << aScales << "\n" << aRun.Out;
        EXPECT_EQ (aRun.Count ("ERROR: P/S/S/W/W: Failed to place a mapped item: the scales of its transformation operator cannot be applied"), 1u)
            << aScales << "\n" << aRun.Out;
        EXPECT_EQ (aRun.Count ("the model holds no shape this format can write"), 1u) << aScales << "\n" << aRun.Out;
        EXPECT_EQ (aRun.Count ("WARNING"), 0u) << aScales << "\n" << aRun.Out;
        EXPECT_FALSE (aRun.IsRead) << aScales;
    }
}

// A faceted wall of the outline of the main face of IfcWall #1153334 of
// IfcOpenShell/files 405--wall--wrong-geometry--augmented.ifc (Tekla; its
// 12 corners as written there), the face at y 99.8 to 100 as there, the
// back face at -100: through tornavellconv to BRep, which keeps the
// tolerances, OCCT reads one valid solid, its volume web-ifc's within
// what the warp of 0.2 mm over the face's area allows, and the run says
// nothing of the face. The face was dropped as not planar ("Failed to
// convert face due to its bound being non-planar") and the wall read as
// open shells.
TEST (IFCBridge_CutsTest, WallWhoseFaceIsWarpedByARoundingIsSolid)
{
    const double aCorners[][3] = { { 201.010006725788, 99.9938144683838, 1792.5 },   { 6498.99000090361, 99.8000028133392, 1792.5 },
                                   { 6498.99000090361, 99.8000028133392, 1497.5 },   { 6700.01000016928, 100.0, 1497.5 },
                                   { 6700.01000016928, 100.0, -1792.5 },             { 1415.00803601742, 100.0, -1792.5 },
                                   { 1415.00803601742, 99.8144025802612, 372.5 },    { 395.007578253746, 99.8144025802612, 372.5 },
                                   { 395.007578253746, 100.0, -1792.5 },             { 0.0100004971027374, 100.0, -1792.5 },
                                   { 0.0100005269050598, 99.8000030517578, 1497.5 }, { 201.010000765324, 99.8000023365021, 1497.5 } };
    const size_t n = sizeof (aCorners) / sizeof (aCorners[0]);
    std::string  aRecords = "#1=IFCPROJECT('g1',$,'P',$,$,$,$,(#20),#10);\n#10=IFCUNITASSIGNMENT((#11));\n"
                            "#11=IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.);\n#20=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-5,#21,$);\n"
                            "#21=IFCAXIS2PLACEMENT3D(#22,$,$);\n#22=IFCCARTESIANPOINT((0.,0.,0.));\n"
                            "#30=IFCSITE('g2',$,'Site',$,$,#31,$,$,.ELEMENT.,$,$,$,$,$);\n#31=IFCLOCALPLACEMENT($,#21);\n"
                            "#40=IFCRELAGGREGATES('g3',$,$,$,#1,(#30));\n";
    // Corners #100.. on the face, #200.. behind them; faces from #300 on.
    auto aPoint = [&] (size_t theNumber, double theX, double theY, double theZ) {
        char aText[200];
        std::snprintf (aText, sizeof (aText), "#%zu=IFCCARTESIANPOINT((%.17g,%.17g,%.17g));\n", theNumber, theX, theY, theZ);
        aRecords += aText;
    };
    for (size_t i = 0; i < n; ++i) {
        aPoint (100 + i, aCorners[i][0], aCorners[i][1], aCorners[i][2]);
        aPoint (200 + i, aCorners[i][0], -100., aCorners[i][2]);
    }
    size_t      aNext = 300;
    std::string aFaces;
    auto        aFace = [&] (const std::vector<size_t>& theLoop) {
        std::string aLoop;
        for (const size_t aCorner : theLoop) {
            aLoop += (aLoop.empty() ? "#" : ",#") + std::to_string (aCorner);
        }
        aRecords += "#" + std::to_string (aNext) + "=IFCPOLYLOOP((" + aLoop + "));\n#" + std::to_string (aNext + 1) + "=IFCFACEOUTERBOUND(#"
                  + std::to_string (aNext) + ",.T.);\n#" + std::to_string (aNext + 2) + "=IFCFACE((#" + std::to_string (aNext + 1) + "));\n";
        aFaces += (aFaces.empty() ? "#" : ",#") + std::to_string (aNext + 2);
        aNext += 3;
    };
    std::vector<size_t> aFront, aBack;
    for (size_t i = 0; i < n; ++i) {
        aFront.push_back (100 + i);
        aBack.push_back (200 + n - 1 - i);
    }
    aFace (aFront);
    aFace (aBack);
    for (size_t i = 0; i < n; ++i) {
        aFace ({ 100 + (i + 1) % n, 100 + i, 200 + i, 200 + (i + 1) % n });
    }
    aRecords += "#900=IFCCLOSEDSHELL((" + aFaces + "));\n#901=IFCFACETEDBREP(#900);\n#902=IFCSHAPEREPRESENTATION(#20,'Body','Brep',(#901));\n"
                "#903=IFCPRODUCTDEFINITIONSHAPE($,$,(#902));\n#904=IFCWALL('e1',$,'Wall',$,$,#31,#903,$);\n"
                "#905=IFCRELCONTAINEDINSPATIALSTRUCTURE('g4',$,$,$,(#904),#30);\n";

    // web-ifc's volume of the wall, in m3.
    QTemporaryDir     anOracleDir;
    const QString     aSource = anOracleDir.path() + QStringLiteral ("/wall.ifc");
    ASSERT_TRUE (TornavellTest::WriteText (aSource, QString::fromStdString (std::string (IFCBCT::THE_HEAD) + aRecords + IFCBCT::THE_TAIL)));
    const QByteArray  aTests = qgetenv ("VELTO_TESTS_DIR");
    const QString     aScript = QString::fromStdString ((aTests.isEmpty() ? std::string ("Tornavell/tests") : aTests.toStdString())
                                                        + "/../../IFC/tests/common/ifc_oracle.js");
    QProcessEnvironment anOracleEnv = QProcessEnvironment::systemEnvironment();
    anOracleEnv.insert (QStringLiteral ("NODE_PATH"), QString::fromStdString (VeltoNpmOracles::NodeModules ("IFC")));
    const TornavellTest::Result anOracle = TornavellTest::Run (QStringLiteral ("node"), { aScript, QStringLiteral ("meshes"), aSource }, anOracleEnv);
    ASSERT_EQ (anOracle.myStatus, 0) << (anOracle.myStatus == 2 ? VeltoNpmOracles::Missing ("IFC", "web-ifc") + "\n" : std::string())
                                     << anOracle.myErr.toStdString();
    const QStringList aFields = anOracle.myOut.trimmed().split (QLatin1Char (' '));
    ASSERT_GE (aFields.size(), 2) << anOracle.myOut.toStdString();
    const double aMeshed = aFields[1].toDouble() * 1e9;
    ASSERT_GT (aMeshed, 4e9) << anOracle.myOut.toStdString();

    const IFCBCT::Run aRun = IFCBCT::Convert (aRecords, QStringLiteral ("out.brep"));
    IFCBCT::ExpectDone (aRun, "warped wall");
    EXPECT_EQ (aRun.Count ("WARNING"), 0u) << aRun.Out;
    ASSERT_EQ (aRun.Volumes.size(), 1u) << aRun.Out;
    // The face's area, 21.69 m2, by the warp.
    EXPECT_NEAR (aRun.Volumes[0], aMeshed, 21.69e6 * 0.2) << aRun.Out;
}

// The member of two mapped items under one opening, its placement moved to
// map coordinates 6,700 km out, through tornavellconv to BRep: OCCT reads
// valid solids where they lie, of the volume they hold near the origin.
// There the last digit of a coordinate is wider than a corner's tolerance,
// and edges of the cut solids left their faces by the rounding alone.
TEST (IFCBridge_CutsTest, BodiesAtMapCoordinatesAreValidWhereTheyLie)
{
    const IFCBCT::Run aRun = IFCBCT::Convert (
        IFCBCT::Replaced (std::string (IFCBCT::THE_STRUCTURE) + IFCBCT::THE_MAPPED_ITEMS, "#28=IFCCARTESIANPOINT((4253.522089,-2554.008365,0.));",
                          "#28=IFCCARTESIANPOINT((616155953.708372,6742907373.669654,161640.));"),
        QStringLiteral ("out.brep"));
    IFCBCT::ExpectDone (aRun, "far out");
    EXPECT_NEAR (aRun.Total(), 186120900., 1e-5 * 186120900.) << aRun.Out;
}

// A wall voided by an opening whose faceted brep's closed shell misses its
// top face, through tornavellconv to STEP: the opening bounds no volume as
// read, and the wall is kept without its cut, told by one WARNING naming
// the opening and the wall; the run ends with status 0. The kernel refused
// to cut a solid by the open faces, which was an ERROR ("BOP failed:
// BOPAlgo_AlertBOPNotAllowed"), status 3.
TEST (IFCBridge_CutsTest, OpeningThatBoundsNoVolumeIsTold)
{
    std::string aRecords = "#1=IFCPROJECT('g1',$,'P',$,$,$,$,(#20),#10);\n#10=IFCUNITASSIGNMENT((#11));\n"
                           "#11=IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.);\n#20=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-5,#21,$);\n"
                           "#21=IFCAXIS2PLACEMENT3D(#22,$,$);\n#22=IFCCARTESIANPOINT((0.,0.,0.));\n#23=IFCDIRECTION((0.,0.,1.));\n"
                           "#30=IFCSITE('g2',$,'Site',$,$,#31,$,$,.ELEMENT.,$,$,$,$,$);\n#31=IFCLOCALPLACEMENT($,#21);\n"
                           "#40=IFCRELAGGREGATES('g3',$,$,$,#1,(#30));\n#50=IFCCARTESIANPOINT((2000.,0.));\n#51=IFCAXIS2PLACEMENT2D(#50,$);\n"
                           "#52=IFCRECTANGLEPROFILEDEF(.AREA.,$,#51,4000.,200.);\n#53=IFCEXTRUDEDAREASOLID(#52,#21,#23,2500.);\n"
                           "#54=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#53));\n#55=IFCPRODUCTDEFINITIONSHAPE($,$,(#54));\n"
                           "#56=IFCWALL('w1',$,'Wall',$,$,#31,#55,$);\n";
    // The box from (1000, -200, 500) to (2000, 200, 1500), corners #100 to
    // #107, its faces but the top.
    const int aCorners[8][3] = { { 1000, -200, 500 },  { 2000, -200, 500 },  { 2000, 200, 500 },  { 1000, 200, 500 },
                                 { 1000, -200, 1500 }, { 2000, -200, 1500 }, { 2000, 200, 1500 }, { 1000, 200, 1500 } };
    for (int i = 0; i < 8; ++i) {
        aRecords += "#" + std::to_string (100 + i) + "=IFCCARTESIANPOINT((" + std::to_string (aCorners[i][0]) + ".," + std::to_string (aCorners[i][1])
                  + ".," + std::to_string (aCorners[i][2]) + ".));\n";
    }
    const int   aLoops[5][4] = { { 0, 3, 2, 1 }, { 0, 1, 5, 4 }, { 1, 2, 6, 5 }, { 2, 3, 7, 6 }, { 3, 0, 4, 7 } };
    std::string aFaces;
    for (int f = 0; f < 5; ++f) {
        const std::string N = std::to_string (200 + 3 * f);
        aRecords += "#" + N + "=IFCPOLYLOOP((#" + std::to_string (100 + aLoops[f][0]) + ",#" + std::to_string (100 + aLoops[f][1]) + ",#"
                  + std::to_string (100 + aLoops[f][2]) + ",#" + std::to_string (100 + aLoops[f][3]) + "));\n#" + std::to_string (201 + 3 * f)
                  + "=IFCFACEOUTERBOUND(#" + N + ",.T.);\n#" + std::to_string (202 + 3 * f) + "=IFCFACE((#" + std::to_string (201 + 3 * f) + "));\n";
        aFaces += (f ? ",#" : "#") + std::to_string (202 + 3 * f);
    }
    aRecords += "#300=IFCCLOSEDSHELL((" + aFaces + "));\n#301=IFCFACETEDBREP(#300);\n#302=IFCSHAPEREPRESENTATION(#20,'Body','Brep',(#301));\n"
                "#303=IFCPRODUCTDEFINITIONSHAPE($,$,(#302));\n#304=IFCOPENINGELEMENT('o1',$,'O',$,$,#31,#303,$);\n"
                "#305=IFCRELVOIDSELEMENT('v1',$,$,$,#56,#304);\n#306=IFCRELCONTAINEDINSPATIALSTRUCTURE('g4',$,$,$,(#56),#30);\n";
    const IFCBCT::Run aRun = IFCBCT::Convert (aRecords);
    IFCBCT::ExpectDone (aRun, "open opening");
    EXPECT_EQ (aRun.Count ("WARNING: P/Site/Site/Wall: The opening #304 of the element #56 bounds no volume as read: the element is kept without "
                           "its cut"),
               1u)
        << aRun.Out;
    ASSERT_EQ (aRun.Volumes.size(), 1u) << aRun.Out;
    EXPECT_NEAR (aRun.Volumes[0], 4000. * 200. * 2500., 1.) << aRun.Out;
}

// A slab less two faceted boxes, one a notch through its side, and less
// three openings: one blind from below, one blind a hair short of both
// faces, and one beside it a hair past both, reaching into the notch and
// the blind one (a generated case, seed 101394, cut down to these), through
// tornavellconv to STEP. The kernel's cuts of the last, after the others,
// took next to nothing of the 83 dm3 it holds, or left its faces inside
// the notch and the blind opening, taking 19 dm3 more than it holds, each
// valid and without a warning. None is taken: the run tells it as an
// ERROR, status 3, and OCCT reads the slab, valid, without that cut. The
// run had ended with status 0, the opening silently not cut.
TEST (IFCBridge_CutsTest, CutThatLeavesFacesInAVoidIsTold)
{
    const char* const THE_SLAB = R"IFC(
#1=IFCPROJECT('g1',$,'P',$,$,$,$,(#20),#10);
#10=IFCUNITASSIGNMENT((#11,#12));
#11=IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.);
#12=IFCCONVERSIONBASEDUNIT(#13,.PLANEANGLEUNIT.,'DEGREE',#14);
#13=IFCDIMENSIONALEXPONENTS(0,0,0,0,0,0,0);
#14=IFCMEASUREWITHUNIT(IFCPLANEANGLEMEASURE(0.017453292519943295),#15);
#15=IFCSIUNIT(*,.PLANEANGLEUNIT.,$,.RADIAN.);
#20=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-5,#21,$);
#21=IFCAXIS2PLACEMENT3D(#22,$,$);
#22=IFCCARTESIANPOINT((0.,0.,0.));
#23=IFCDIRECTION((0.,0.,1.));
#30=IFCSITE('g2',$,'Site',$,$,#31,$,$,.ELEMENT.,$,$,$,$,$);
#31=IFCLOCALPLACEMENT($,#21);
#40=IFCRELAGGREGATES('g3',$,$,$,#1,(#30));
#100=IFCCARTESIANPOINT((-7515.,-9590.,0.));
#101=IFCDIRECTION((0.,0.,1.));
#102=IFCDIRECTION((0.97907973175705,-0.20347697378951,0.));
#103=IFCAXIS2PLACEMENT3D(#100,#101,#102);
#104=IFCLOCALPLACEMENT(#31,#103);
#105=IFCCARTESIANPOINT((3230.,0.));
#106=IFCAXIS2PLACEMENT2D(#105,$);
#107=IFCRECTANGLEPROFILEDEF(.AREA.,$,#106,6460.,3855.);
#108=IFCEXTRUDEDAREASOLID(#107,#21,#23,265.);
#109=IFCCARTESIANPOINT((3245.,-2580.,125.));
#110=IFCCARTESIANPOINT((5050.,-2580.,125.));
#111=IFCCARTESIANPOINT((5050.,-985.,125.));
#112=IFCCARTESIANPOINT((3245.,-985.,125.));
#113=IFCCARTESIANPOINT((3245.,-2580.,250.));
#114=IFCCARTESIANPOINT((5050.,-2580.,250.));
#115=IFCCARTESIANPOINT((5050.,-985.,250.));
#116=IFCCARTESIANPOINT((3245.,-985.,250.));
#117=IFCPOLYLOOP((#110,#111,#112,#109));
#118=IFCFACEOUTERBOUND(#117,.T.);
#119=IFCFACE((#118));
#120=IFCPOLYLOOP((#116,#115,#114,#113));
#121=IFCFACEOUTERBOUND(#120,.T.);
#122=IFCFACE((#121));
#123=IFCPOLYLOOP((#113,#114,#110,#109));
#124=IFCFACEOUTERBOUND(#123,.T.);
#125=IFCFACE((#124));
#126=IFCPOLYLOOP((#114,#115,#111,#110));
#127=IFCFACEOUTERBOUND(#126,.T.);
#128=IFCFACE((#127));
#129=IFCPOLYLOOP((#115,#116,#112,#111));
#130=IFCFACEOUTERBOUND(#129,.T.);
#131=IFCFACE((#130));
#132=IFCPOLYLOOP((#116,#113,#109,#112));
#133=IFCFACEOUTERBOUND(#132,.T.);
#134=IFCFACE((#133));
#135=IFCCLOSEDSHELL((#119,#122,#125,#128,#131,#134));
#136=IFCFACETEDBREP(#135);
#137=IFCBOOLEANRESULT(.DIFFERENCE.,#108,#136);
#138=IFCCARTESIANPOINT((295.,1135.,-20.));
#139=IFCCARTESIANPOINT((2860.,1135.,-20.));
#140=IFCCARTESIANPOINT((2860.,2445.,-20.));
#141=IFCCARTESIANPOINT((295.,2445.,-20.));
#142=IFCCARTESIANPOINT((295.,1135.,345.));
#143=IFCCARTESIANPOINT((2860.,1135.,345.));
#144=IFCCARTESIANPOINT((2860.,2445.,345.));
#145=IFCCARTESIANPOINT((295.,2445.,345.));
#146=IFCPOLYLOOP((#138,#141,#140,#139));
#147=IFCFACEOUTERBOUND(#146,.T.);
#148=IFCFACE((#147));
#149=IFCPOLYLOOP((#142,#143,#144,#145));
#150=IFCFACEOUTERBOUND(#149,.T.);
#151=IFCFACE((#150));
#152=IFCPOLYLOOP((#138,#139,#143,#142));
#153=IFCFACEOUTERBOUND(#152,.T.);
#154=IFCFACE((#153));
#155=IFCPOLYLOOP((#139,#140,#144,#143));
#156=IFCFACEOUTERBOUND(#155,.T.);
#157=IFCFACE((#156));
#158=IFCPOLYLOOP((#140,#141,#145,#144));
#159=IFCFACEOUTERBOUND(#158,.T.);
#160=IFCFACE((#159));
#161=IFCPOLYLOOP((#141,#138,#142,#145));
#162=IFCFACEOUTERBOUND(#161,.T.);
#163=IFCFACE((#162));
#164=IFCCLOSEDSHELL((#148,#151,#154,#157,#160,#163));
#165=IFCFACETEDBREP(#164);
#166=IFCBOOLEANRESULT(.DIFFERENCE.,#137,#165);
#167=IFCSHAPEREPRESENTATION(#20,'Body','CSG',(#166));
#168=IFCPRODUCTDEFINITIONSHAPE($,$,(#167));
#169=IFCSLAB('e1',$,'E',$,$,#104,#168,$,.FLOOR.);
#170=IFCCARTESIANPOINT((3330.,-660.));
#171=IFCCARTESIANPOINT((4130.,-660.));
#172=IFCCARTESIANPOINT((4070.,-50.));
#173=IFCCARTESIANPOINT((3390.,-50.));
#174=IFCCARTESIANPOINT((3330.,-660.));
#175=IFCPOLYLINE((#170,#171,#172,#173,#174));
#176=IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#175);
#177=IFCEXTRUDEDAREASOLID(#176,#21,#23,270.);
#178=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#177));
#179=IFCPRODUCTDEFINITIONSHAPE($,$,(#178));
#180=IFCCARTESIANPOINT((0.,0.,-170.));
#181=IFCAXIS2PLACEMENT3D(#180,$,$);
#182=IFCLOCALPLACEMENT(#104,#181);
#183=IFCOPENINGELEMENT('o183',$,'O',$,$,#182,#179,$);
#184=IFCRELVOIDSELEMENT('v183',$,$,$,#169,#183);
#185=IFCCARTESIANPOINT((0.,0.));
#186=IFCAXIS2PLACEMENT2D(#185,$);
#187=IFCRECTANGLEPROFILEDEF(.AREA.,$,#186,330.,1170.);
#188=IFCEXTRUDEDAREASOLID(#187,#21,#23,264.98990000000003);
#189=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#188));
#190=IFCPRODUCTDEFINITIONSHAPE($,$,(#189));
#191=IFCCARTESIANPOINT((905.,1342.5,264.99990000000003));
#192=IFCDIRECTION((0.,0.,-1.));
#193=IFCDIRECTION((1.,0.,0.));
#194=IFCAXIS2PLACEMENT3D(#191,#192,#193);
#195=IFCLOCALPLACEMENT(#104,#194);
#196=IFCOPENINGELEMENT('o196',$,'O',$,$,#195,#190,$);
#197=IFCRELVOIDSELEMENT('v196',$,$,$,#169,#196);
#198=IFCCARTESIANPOINT((155.,775.));
#199=IFCAXIS2PLACEMENT2D(#198,$);
#200=IFCRECTANGLEPROFILEDEF(.AREA.,$,#199,330.,1170.);
#201=IFCEXTRUDEDAREASOLID(#200,#21,#23,265.01999999999998);
#202=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#201));
#203=IFCPRODUCTDEFINITIONSHAPE($,$,(#202));
#204=IFCCARTESIANPOINT((905.,1342.5,265.01000000000005));
#205=IFCDIRECTION((0.,0.,-1.));
#206=IFCDIRECTION((1.,0.,0.));
#207=IFCAXIS2PLACEMENT3D(#204,#205,#206);
#208=IFCLOCALPLACEMENT(#104,#207);
#209=IFCOPENINGELEMENT('o209',$,'O',$,$,#208,#203,$);
#210=IFCRELVOIDSELEMENT('v209',$,$,$,#169,#209);
#211=IFCRELCONTAINEDINSPATIALSTRUCTURE('g4',$,$,$,(#169,#183,#196,#209),#30);
)IFC";
    const IFCBCT::Run aRun = IFCBCT::Convert (THE_SLAB);
    EXPECT_EQ (aRun.Status, 3) << aRun.Out;
    EXPECT_EQ (aRun.Count ("ERROR"), 1u) << aRun.Out;
    EXPECT_EQ (aRun.Count ("ERROR: IFC: BOP failed: the cut left faces of the tool where the body holds no material"), 1u) << aRun.Out;
    EXPECT_TRUE (aRun.IsRead && aRun.IsValid) << aRun.Out;
    ASSERT_EQ (aRun.Volumes.size(), 1u) << aRun.Out;
    // The slab less the notch, the pocket and the two other openings.
    EXPECT_NEAR (aRun.Volumes[0], 5769889759., 1e-6 * 5769889759.) << aRun.Out;
}

// A box beside a face of no area (two edges along one line between two
// corners 0.015 apart, as the booleans of the slab of IfcOpenShell/files
// 396--slab--segfault--augmented.ifc leave five), through tornavellconv
// from BRep to OBJ: the run ends with status 0 and "Done.", no face told
// as not meshed, and the OBJ file holds the box's 12 triangles. The face
// of no area, which the mesher makes no triangle of, was told as an ERROR
// of a face missing from the mesh, status 3.
TEST (IFCBridge_CutsTest, FaceOfNoAreaIsNoFaceMissingFromTheMesh)
{
    const gp_Pnt        A (-17753.665074, 53850.893213, 2273.), B (-17753.6784, 53850.885797, 2273.);
    const TopoDS_Vertex a = BRepBuilderAPI_MakeVertex (A), b = BRepBuilderAPI_MakeVertex (B);
    BRep_Builder        aBuilder;
    TopoDS_Wire         aWire;
    aBuilder.MakeWire (aWire);
    aBuilder.Add (aWire, BRepBuilderAPI_MakeEdge (a, b).Edge());
    aBuilder.Add (aWire, BRepBuilderAPI_MakeEdge (b, a).Edge());
    const TopoDS_Face aLens = BRepBuilderAPI_MakeFace (gp_Pln (A, gp::DZ()), aWire, true).Face();
    TopoDS_Compound   aCompound;
    aBuilder.MakeCompound (aCompound);
    aBuilder.Add (aCompound, BRepPrimAPI_MakeBox (100., 100., 100.).Shape());
    aBuilder.Add (aCompound, aLens);

    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       anInput = aDir.path() + QStringLiteral ("/in.brep"), anOutput = aDir.path() + QStringLiteral ("/out.obj");
    ASSERT_TRUE (BRepTools::Write (aCompound, anInput.toLocal8Bit().constData()));
    const TornavellTest::Result aResult = TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                                                              { QStringLiteral ("-i"), anInput, QStringLiteral ("-e"), anOutput },
                                                              aUser.Environment(), aDir.path());
    const std::string anOut = (aResult.myOut + aResult.myErr).toStdString();
    EXPECT_EQ (aResult.myStatus, 0) << anOut;
    EXPECT_EQ (anOut.find ("could not be meshed"), std::string::npos) << anOut;
    EXPECT_EQ (anOut.find ("ERROR"), std::string::npos) << anOut;
    EXPECT_TRUE (aResult.myOut.contains (QStringLiteral ("Exporting %1...Done.").arg (anOutput))) << anOut;
    RWObj_TriangulationReader aReader;
    aReader.SetCreateShapes (true);
    ASSERT_TRUE (aReader.Read (anOutput.toLocal8Bit().constData(), Message_ProgressRange())) << anOut;
    int aTriangles = 0;
    for (TopExp_Explorer aFace (aReader.ResultShape(), TopAbs_FACE); aFace.More(); aFace.Next()) {
        TopLoc_Location                               aLocation;
        const opencascade::handle<Poly_Triangulation> aMesh = BRep_Tool::Triangulation (TopoDS::Face (aFace.Current()), aLocation);
        aTriangles += aMesh.IsNull() ? 0 : aMesh->NbTriangles();
    }
    EXPECT_EQ (aTriangles, 12) << anOut;
}

// A bar whose body is an IfcSweptDiskSolid, a type the reader has no
// IFC2X3 reader for, placed by a mapped item as IfcOpenShell/files
// IfcReinforcingBar.ifc places its 13 bars, beside a box of another
// product, through tornavellconv to STEP: one ERROR names the bar's body
// by its number and type, its product and its representation, besides the
// count of bodies lost, and the box is written. The bar was told only in that count ("1 of 2
// bodies could not be converted"), naming neither.
TEST (IFCBridge_CutsTest, BodyOfATypeWithoutAReaderNamesItsProduct)
{
    const std::string aRecords =
        "#1=IFCPROJECT('g1',$,'P',$,$,$,$,(#20),#10);\n#10=IFCUNITASSIGNMENT((#11));\n#11=IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.);\n"
        "#20=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-5,#21,$);\n#21=IFCAXIS2PLACEMENT3D(#22,$,$);\n#22=IFCCARTESIANPOINT((0.,0.,0.));\n"
        "#23=IFCDIRECTION((0.,0.,1.));\n#30=IFCSITE('g2',$,'Site',$,$,#31,$,$,.ELEMENT.,$,$,$,$,$);\n#31=IFCLOCALPLACEMENT($,#21);\n"
        "#40=IFCRELAGGREGATES('g3',$,$,$,#1,(#30));\n#50=IFCCARTESIANPOINT((0.,0.));\n#51=IFCAXIS2PLACEMENT2D(#50,$);\n"
        "#52=IFCRECTANGLEPROFILEDEF(.AREA.,$,#51,100.,100.);\n#53=IFCEXTRUDEDAREASOLID(#52,#21,#23,100.);\n"
        "#54=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#53));\n#55=IFCPRODUCTDEFINITIONSHAPE($,$,(#54));\n"
        "#56=IFCBUILDINGELEMENTPROXY('b1',$,'Box',$,$,#31,#55,$,$);\n"
        "#60=IFCCARTESIANPOINT((500.,0.,0.));\n#61=IFCCARTESIANPOINT((500.,0.,1000.));\n#62=IFCPOLYLINE((#60,#61));\n"
        "#63=IFCSWEPTDISKSOLID(#62,9.,$,0.,1.);\n#64=IFCSHAPEREPRESENTATION(#20,'Body','AdvancedSweptSolid',(#63));\n"
        "#65=IFCREPRESENTATIONMAP(#21,#64);\n#66=IFCCARTESIANTRANSFORMATIONOPERATOR3D($,$,#22,1.,$);\n#67=IFCMAPPEDITEM(#65,#66);\n"
        "#68=IFCSHAPEREPRESENTATION(#20,'Body','MappedRepresentation',(#67));\n#69=IFCPRODUCTDEFINITIONSHAPE($,$,(#68));\n"
        "#70=IFCREINFORCINGBAR('r1',$,'Bar',$,$,#31,#69,$,$,9.,50.,1000.,.MAIN.,.PLAIN.);\n"
        "#80=IFCRELCONTAINEDINSPATIALSTRUCTURE('g4',$,$,$,(#56,#70),#30);\n";
    const IFCBCT::Run aRun = IFCBCT::Convert (aRecords);
    EXPECT_EQ (aRun.Status, 3) << aRun.Out;
    EXPECT_EQ (aRun.Count ("WARNING: Records of types without an IFC2X3 reader are left out: IFCSWEPTDISKSOLID (1)"), 1u) << aRun.Out;
    EXPECT_EQ (aRun.Count ("ERROR: P/Site/Site/Bar/Bar/Body: The body #63 (IFCSWEPTDISKSOLID) of the product #70 'Bar' (IFCREINFORCINGBAR), in its "
                           "representation #64, is of a type without an IFC2X3 reader: it is not converted"),
               1u)
        << aRun.Out;
    EXPECT_EQ (aRun.Count ("1 of 2 bodies could not be converted and are left out"), 1u) << aRun.Out;
    ASSERT_EQ (aRun.Volumes.size(), 1u) << aRun.Out;
    EXPECT_NEAR (aRun.Volumes[0], 1e6, 1.) << aRun.Out;
}

// A wall 4000 x 200 x 2500 voided by openings written as faceted breps of
// triangles, as exporters tessellate them, through tornavellconv to STEP:
// a box through the wall, and an L-shaped prism written twice, the second
// 100 further along its axis (a blind opening from each face, their sides
// on each other's, through together). OCCT reads one valid solid of the
// volume by hand, none of whose faces is a triangle: the holes are lined
// with the sides the triangles tessellate. The triangles of a convex
// opening kept it from the planar cut, and the kernel's cut of hundreds of
// them, and the tests of its result, took minutes on the walls and slabs
// of IfcOpenShell/files 392, 994 and 396, whose holes were lined with
// triangles.
TEST (IFCBridge_CutsTest, FacetedOpeningsAreCutAsTheSidesTheirTrianglesMake)
{
    IFCBCT::Walled aWall (4000., 200., 2500.);
    aWall.Opening (aWall.Triangles ({ { 500., 500. }, { 1500., 500. }, { 1500., 1500. }, { 500., 1500. } }, -100., 300.), true);
    // An L of 1000 x 1000 less 600 x 600, star-shaped about its inner
    // corner: 640,000 mm2.
    const std::vector<gp_XY> anL = { { 2600., 900. }, { 2000., 900. }, { 2000., 500. }, { 3000., 500. }, { 3000., 1500. }, { 2600., 1500. } };
    aWall.Opening (aWall.Triangles (anL, -50., 150.), true);
    aWall.Opening (aWall.Triangles (anL, 50., 250.), true);
    const IFCBCT::Run aRun = IFCBCT::Convert (aWall.Text);
    IFCBCT::ExpectDone (aRun, "faceted openings");
    ASSERT_EQ (aRun.Volumes.size(), 1u) << aRun.Out;
    EXPECT_NEAR (aRun.Volumes[0], 4000. * 200. * 2500. - 1000. * 200. * 1000. - 640000. * 200., 1.) << aRun.Out;
    EXPECT_EQ (aRun.Triangles, 0) << aRun.Faces << " faces\n" << aRun.Out;
}

// Bodies of types without an IFC2X3 reader beside a box of another
// product, through tornavellconv to STEP, each named with its product:
// - an IfcWall of an IFC4 file whose one body is an IfcPolygonalFaceSet,
//   as in IfcOpenShell/files TestModel_IFC4Add2.ifc, whose four walls and
//   two railings are lost so: the read says the product has no shape, in
//   an ERROR (it was only counted in a WARNING of parts holding no shape,
//   status 0);
// - a proxy of an IFC2X3 file listing a box beside two swept disk solids
//   and a tapered extrusion (of IFC4): the three are named by number and
//   type, and the box is written;
// - a proxy whose items are records the file does not hold: said so, with
//   the product, which has no shape.
// OCCT reads the boxes, of 1e6 mm3, and no more. The lost bodies were
// told by no ERROR, the proxy's by nothing.
TEST (IFCBridge_CutsTest, BodiesOfTypesWithoutAReaderAreNamedWithTheirProduct)
{
    const std::string aBox =
        "#1=IFCPROJECT('g1',$,'P',$,$,$,$,(#20),#10);\n#10=IFCUNITASSIGNMENT((#11));\n#11=IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.);\n"
        "#20=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-5,#21,$);\n#21=IFCAXIS2PLACEMENT3D(#22,$,$);\n#22=IFCCARTESIANPOINT((0.,0.,0.));\n"
        "#23=IFCDIRECTION((0.,0.,1.));\n#30=IFCSITE('g2',$,'Site',$,$,#31,$,$,.ELEMENT.,$,$,$,$,$);\n#31=IFCLOCALPLACEMENT($,#21);\n"
        "#40=IFCRELAGGREGATES('g3',$,$,$,#1,(#30));\n#50=IFCCARTESIANPOINT((0.,0.));\n#51=IFCAXIS2PLACEMENT2D(#50,$);\n"
        "#52=IFCRECTANGLEPROFILEDEF(.AREA.,$,#51,100.,100.);\n#53=IFCEXTRUDEDAREASOLID(#52,#21,#23,100.);\n"
        "#80=IFCRELCONTAINEDINSPATIALSTRUCTURE('g4',$,$,$,(#56,#70),#30);\n";
    const struct
    {
        const char* mySchema;
        std::string myRecords;
        const char* myError;
    } THE_CASES[] = {
        { "IFC4",
          aBox
              + "#54=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#53));\n#55=IFCPRODUCTDEFINITIONSHAPE($,$,(#54));\n"
                "#56=IFCBUILDINGELEMENTPROXY('b1',$,'Box',$,$,#31,#55,$,$);\n"
                "#60=IFCCARTESIANPOINTLIST3D(((500.,0.,0.),(600.,0.,0.),(500.,100.,0.),(500.,0.,100.)));\n"
                "#61=IFCINDEXEDPOLYGONALFACE((1,3,2));\n#62=IFCINDEXEDPOLYGONALFACE((1,2,4));\n#63=IFCINDEXEDPOLYGONALFACE((1,4,3));\n"
                "#64=IFCINDEXEDPOLYGONALFACE((2,3,4));\n#65=IFCPOLYGONALFACESET(#60,.T.,(#61,#62,#63,#64),$);\n"
                "#66=IFCSHAPEREPRESENTATION(#20,'Body','Tessellation',(#65));\n#67=IFCPRODUCTDEFINITIONSHAPE($,$,(#66));\n"
                "#70=IFCWALL('w1',$,'Wall',$,$,#31,#67,$,.STANDARD.);\n",
          "ERROR: The body #65 (IFCPOLYGONALFACESET) of the product #70 'Wall' (IFCWALL), in its representation #66, is of a type without an "
          "IFC2X3 reader (the file's schema is IFC4, read as IFC2X3): it is not converted; the product has no shape" },
        { "IFC2X3",
          aBox
              + "#60=IFCCARTESIANPOINT((500.,0.,0.));\n#61=IFCCARTESIANPOINT((500.,0.,1000.));\n#62=IFCPOLYLINE((#60,#61));\n"
                "#63=IFCSWEPTDISKSOLID(#62,9.,$,0.,1.);\n#64=IFCSWEPTDISKSOLID(#62,5.,$,0.,1.);\n"
                "#65=IFCEXTRUDEDAREASOLIDTAPERED(#52,#21,#23,100.,#52);\n"
                "#66=IFCSHAPEREPRESENTATION(#20,'Body','AdvancedSweptSolid',(#63,#53,#64,#65));\n#67=IFCPRODUCTDEFINITIONSHAPE($,$,(#66));\n"
                "#56=IFCBUILDINGELEMENTPROXY('b1',$,'Bars',$,$,#31,#67,$,$);\n#70=IFCBUILDINGELEMENTPROXY('b2',$,'None',$,$,#31,$,$,$);\n",
          "ERROR: P/Site/Site/Bars: The bodies #63, #64 (IFCSWEPTDISKSOLID), #65 (IFCEXTRUDEDAREASOLIDTAPERED) of the product #56 'Bars' "
          "(IFCBUILDINGELEMENTPROXY), in its representation #66, are of types without an IFC2X3 reader: they are not converted" },
        { "IFC2X3",
          aBox
              + "#54=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#53));\n#55=IFCPRODUCTDEFINITIONSHAPE($,$,(#54));\n"
                "#56=IFCBUILDINGELEMENTPROXY('b1',$,'Box',$,$,#31,#55,$,$);\n"
                "#66=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#998,#999));\n#67=IFCPRODUCTDEFINITIONSHAPE($,$,(#66));\n"
                "#70=IFCBUILDINGELEMENTPROXY('b2',$,'Gone',$,$,#31,#67,$,$);\n",
          "ERROR: The representation #66 of the product #70 'Gone' (IFCBUILDINGELEMENTPROXY) lists 2 items whose records are damaged or "
          "missing: those bodies are not converted; the product has no shape" },
    };
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myError);
        const IFCBCT::Run aRun = IFCBCT::Convert (aCase.myRecords, QStringLiteral ("out.step"), aCase.mySchema);
        EXPECT_EQ (aRun.Status, 3) << aRun.Out;
        EXPECT_EQ (aRun.Count (aCase.myError), 1u) << aRun.Out;
        EXPECT_EQ (aRun.Count ("ERROR"), 1u) << aRun.Out;
        ASSERT_EQ (aRun.Volumes.size(), 1u) << aRun.Out;
        EXPECT_NEAR (aRun.Volumes[0], 1e6, 1.) << aRun.Out;
    }
}

namespace IFCBridge_CutsTestLocal {

//! theName of IfcOpenShell's (IfcOpenShell/files, LGPL-3.0, read in place
//! from the public corpora; skipped where absent) through tornavellconv to
//! .brep on all cores and on one: the same bytes, which OCCT reads as one
//! valid solid of theVolume (the kernel's exact cut of the same operands,
//! to a billionth) and theNbFaces faces, its widest corner under
//! theWidestCorner.
void ExpectTheExactCut (const char* theName, double theVolume, int theNbFaces, double theWidestCorner = 0.001)
{
    const QString anIfc = TornavellTest::CorpusPath (QStringLiteral ("ifcos/") + QString::fromLatin1 (theName));
    ASSERT_TRUE (QFileInfo::exists (anIfc)) << "no " << anIfc.toStdString();
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    QByteArray          aWritten[2];
    for (const bool isOneCore : { false, true }) {
        SCOPED_TRACE (isOneCore ? "one core" : "all cores");
        const QString               anOutput = aDir.path() + (isOneCore ? QStringLiteral ("/one.brep") : QStringLiteral ("/all.brep"));
        const TornavellTest::Result aResult = TornavellTest::RunConverter ({ QStringLiteral ("-i"), anIfc, QStringLiteral ("-e"), anOutput },
                                                                           aUser.Environment(), aDir.path(), isOneCore);
        const std::string aConsole = (aResult.myOut + aResult.myErr).toStdString();
        EXPECT_EQ (aResult.myStatus, 0) << aConsole;
        EXPECT_EQ (aConsole.find ("ERROR"), std::string::npos) << aConsole;
        TopoDS_Shape aShape;
        BRep_Builder aBuilder;
        ASSERT_TRUE (BRepTools::Read (aShape, anOutput.toLocal8Bit().constData(), aBuilder)) << aConsole;
        EXPECT_TRUE (BRepCheck_Analyzer (aShape).IsValid());
        const std::vector<double> aVolumes = Volumes (aShape);
        ASSERT_EQ (aVolumes.size(), 1u);
        EXPECT_NEAR (aVolumes[0], theVolume, 1e-9 * theVolume);
        int aNbFaces = 0;
        for (TopExp_Explorer aFaces (aShape, TopAbs_FACE); aFaces.More(); aFaces.Next()) {
            ++aNbFaces;
        }
        EXPECT_EQ (aNbFaces, theNbFaces);
        EXPECT_LT (BRep_Tool::MaxTolerance (aShape, TopAbs_VERTEX), theWidestCorner);
        aWritten[isOneCore ? 1 : 0] = TornavellTest::ReadBytes (anOutput);
    }
    EXPECT_TRUE (aWritten[0] == aWritten[1]);
}

} // namespace IFCBridge_CutsTestLocal

// IfcOpenShell's wall 339: its openings' edges pass the body's edges a few
// micrometres off without meeting them. The cut at the fuzzy value joined
// them, widened the wall's corners to 0.007 and left it 4,850 mm3 (34 faces)
// off the exact cut; the finer fuzzy value, tried first where edges so pass,
// is the exact cut (111,342,108,526 mm3, as the kernel's cut at a tenth and
// a hundredth of it), on one core or on all alike.
TEST (IFCBridge_CutsTest, EdgesPassingAHairOffAreCutAtTheFinerFuzzyValue)
{
    IFCBCT::ExpectTheExactCut ("339--wall--missing-subtractions--augmented.ifc", 111342108526., 326);
}

// IfcOpenShell's slab 396: of its 34 openings, the planar cut takes 29 and
// leaves to the kernel five tilted slots, each across an upright one, whose
// cut of the whole slab, 721 faces and two of them holding 24 holes each,
// was a third of the conversion's time. They are cut on the faces they
// reach, each large face without the holes clear of them, which go back
// after: the kernel's cut of the whole slab at the finer fuzzy value (its
// volume to a billionth, its 946 faces, its widest corner 0.0028 at the
// slots' crossings), the same bytes on one core and all.
TEST (IFCBridge_CutsTest, FewOpeningsOfASlabOfManyAreCutWhereTheyReach)
{
    IFCBCT::ExpectTheExactCut ("396--slab--segfault--augmented.ifc", 116428542323.418, 946, 0.003);
}

// Openings with a face a hair off one of the body's, which the kernel cut
// at the fuzzy value, joining the two: the exact cut (the kernel's cut of
// the same operands at no fuzzy value, 1e-5 and 1e-4 alike) is taken. In
// IfcOpenShell's slab 993, of the nine openings the planar cut leaves to the
// kernel, four 400 mm deep stop 0.00116 under the slab's top, one of them
// across the slab's edge: the cut of all nine dropped the skins over two
// round ones (two faces), and moved the corners where the one across the
// edge meets the slab's side halfway up the gap, taking 22,623 mm3 more,
// its widest corner 0.0056 telling no join. In wall 451 an opening cut
// alone took 873 mm3 more, its widest corner 0.0028.
TEST (IFCBridge_CutsTest, OpeningEndsAHairFromAFaceAreCutExactly)
{
    {
        SCOPED_TRACE ("993");
        IFCBCT::ExpectTheExactCut ("993--slab--segfault--augmented.ifc", 310216647761.06, 82);
    }
    {
        SCOPED_TRACE ("451");
        IFCBCT::ExpectTheExactCut ("451--wall--segfault--1--augmented.ifc", 774119810.55, 28);
    }
}

// IfcOpenShell's slab 702 (IfcOpenShell/files, LGPL-3.0, read in place from
// the public corpora; skipped where absent): its body is the slab less the
// inner cut #1427396, a box #1897970 less a second slab #1427395 with its
// openings. That second slab lies along the box: a face 0.0073 inside a
// side of the box, facing out as it does, another 0.001 inside the box's
// bottom, facing in, its corners 0.0073 loose. The cut at the fuzzy value
// joined the first to the box's side and dropped the skin between (3 faces,
// 2,174 mm3), valid, its widest corner the exact cut's; the second, a step
// of the file and no skin, kept the exact cut from being asked. The file's
// own body hides the loss (the slab's cut by either is the same): the body
// is made the inner cut here, as the item of the same representation, and
// the box and the second slab are converted alone beside it. OCCT's exact
// cut of those two as our files hold them is the reader's (its volume to a
// ten-millionth, its faces), and by hand both of the box's sides along the
// slab, 3,932 by 250, are whole. On one core and on all, the same bytes.
TEST (IFCBridge_CutsTest, SkinAHairInsideABoxsSideIsKeptByItsCut)
{
    const QString anIfc = TornavellTest::CorpusPath (QStringLiteral ("ifcos/702--slab--segfault--augmented.ifc"));
    ASSERT_TRUE (QFileInfo::exists (anIfc)) << "no " << anIfc.toStdString();
    const std::string   aText = TornavellTest::ReadText (anIfc).toStdString();
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    ASSERT_TRUE (aDir.isValid());
    // The representation's item made theItem; on one core or on all.
    const auto aConverted = [&] (const char* theItem, bool theIsOneCore, QByteArray* theBytes) {
        const QString aName = aDir.path() + QLatin1Char ('/') + QString::fromLatin1 (theItem + 1);
        const QString anInput = aName + QStringLiteral (".ifc");
        const QString anOutput = aName + (theIsOneCore ? QStringLiteral ("-one.brep") : QStringLiteral ("-all.brep"));
        const std::string aBody = IFCBCT::Replaced (aText, "'Body','',(#1427397)", std::string ("'Body','',(") + theItem + ")");
        EXPECT_TRUE (TornavellTest::WriteText (anInput, QString::fromStdString (aBody)));
        const TornavellTest::Result aResult = TornavellTest::RunConverter ({ QStringLiteral ("-i"), anInput, QStringLiteral ("-e"), anOutput },
                                                                           aUser.Environment(), aDir.path(), theIsOneCore);
        const std::string aConsole = (aResult.myOut + aResult.myErr).toStdString();
        EXPECT_EQ (aResult.myStatus, 0) << theItem << "\n" << aConsole;
        EXPECT_EQ (aConsole.find ("ERROR"), std::string::npos) << theItem << "\n" << aConsole;
        TopoDS_Shape aShape;
        BRep_Builder aBuilder;
        EXPECT_TRUE (BRepTools::Read (aShape, anOutput.toLocal8Bit().constData(), aBuilder)) << theItem << "\n" << aConsole;
        if (theBytes) {
            *theBytes = TornavellTest::ReadBytes (anOutput);
        }
        return aShape;
    };
    const TopoDS_Shape aBox = aConverted ("#1897970", false, nullptr);
    const TopoDS_Shape aSlab = aConverted ("#1427395", false, nullptr);
    QByteArray         aWritten[2];
    const TopoDS_Shape aCut = aConverted ("#1427396", false, &aWritten[0]);
    aConverted ("#1427396", true, &aWritten[1]);
    ASSERT_FALSE (aBox.IsNull() || aSlab.IsNull() || aCut.IsNull());
    EXPECT_TRUE (aWritten[0] == aWritten[1]) << "one core and all cores differ";
    BRepAlgoAPI_Cut anExact (aBox, aSlab);
    ASSERT_TRUE (anExact.IsDone());
    const std::vector<double> anExactVolumes = IFCBCT::Volumes (anExact.Shape());
    const std::vector<double> aVolumes = IFCBCT::Volumes (aCut);
    ASSERT_EQ (anExactVolumes.size(), 1u);
    ASSERT_EQ (aVolumes.size(), 1u);
    EXPECT_TRUE (BRepCheck_Analyzer (aCut).IsValid());
    EXPECT_NEAR (aVolumes[0], anExactVolumes[0], 1e-7 * anExactVolumes[0]);
    const auto aFaces = [] (const TopoDS_Shape& theShape, int& theWholeSides) {
        int aNbFaces = 0;
        theWholeSides = 0;
        for (TopExp_Explorer aFace (theShape, TopAbs_FACE); aFace.More(); aFace.Next(), ++aNbFaces) {
            GProp_GProps aProps;
            BRepGProp::SurfaceProperties (aFace.Current(), aProps);
            theWholeSides += std::abs (aProps.Mass() - 3932. * 250.) < 1. ? 1 : 0;
        }
        return aNbFaces;
    };
    int aWholeSides = 0, anExactWholeSides = 0;
    EXPECT_EQ (aFaces (aCut, aWholeSides), aFaces (anExact.Shape(), anExactWholeSides));
    EXPECT_EQ (aWholeSides, 2);
    EXPECT_EQ (anExactWholeSides, 2);
}

//! A file of IfcOpenShell's (IfcOpenShell/files, LGPL-3.0, read in place
//! from the public corpora) that once gave other bytes from run to run.
struct IFCBridge_CutsOneFileRow
{
    const char*       myName;    //!< under ifcos/
    int               myStatus;  //!< the converter's status
    std::vector<bool> myOneCore; //!< per run, whether on one core
    const char*       myTold = nullptr; //!< a line the console holds once, if any
};

//! theAll runs on all cores, then theOne on one core.
std::vector<bool> IFCBridge_CutsOneFileRuns (size_t theAll, size_t theOne)
{
    std::vector<bool> aRuns (theAll + theOne, false);
    std::fill (aRuns.begin() + static_cast<std::ptrdiff_t> (theAll), aRuns.end(), true);
    return aRuns;
}

//! 377: a faceted slab whose loops come back to their corners, healed face
//! by face on several threads: faces fixed side by side kept one corner as
//! two vertices on some runs. 732: a slab whose openings the kernel cut in
//! its own parallel mode, whose answer differed from run to run (two files
//! in four runs on all cores; the same each time on one core).
//! IfcArbitraryOpenProfileDef: surfaces swept from open profiles beside
//! solids; the extruded one was a face without end along its extrusion,
//! whose missing corner made the check of sound bodies throw: the bodies
//! converted beside it stopped wherever each then was, and the write failed
//! with a console that changed from run to run. A few hundredths of a
//! second a run: many runs on all cores, then some on one.
const IFCBridge_CutsOneFileRow THE_IFCBridge_CutsOneFileRows[] = {
    { "377--slab--segfault--accept-errors.ifc", 3, { false, false, false, true } }, // the file's own faulty faces are told
    // Some ten seconds a run: all cores, then the one core whose file differed most often.
    { "732--slab--segfault.ifc", 0, { false, true } },
    { "IfcArbitraryOpenProfileDef.ifc", 0, IFCBridge_CutsOneFileRuns (24, 4),
      "WARNING: IfcArbitraryOpenProfileDef/product: Revolved area solid turns by more than a full turn: the full turn is used" },
};

class IFCBridge_CutsOneFileTest : public testing::TestWithParam<IFCBridge_CutsOneFileRow>
{
};

// Through tornavellconv to .brep several times on all cores and once on one
// core: the same bytes and the same console each time, and the file OCCT
// reads.
TEST_P (IFCBridge_CutsOneFileTest, GivesOneFileAtAnyThreads)
{
    const QString anIfc = TornavellTest::CorpusPath (QStringLiteral ("ifcos/") + QString::fromLatin1 (GetParam().myName));
    ASSERT_TRUE (QFileInfo::exists (anIfc)) << "no " << anIfc.toStdString();
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    ASSERT_TRUE (aDir.isValid());
    const std::vector<bool>& anOneCore = GetParam().myOneCore;
    QByteArray               aFirst;
    QString                  aFirstConsole;
    for (size_t i = 0; i < anOneCore.size(); ++i) {
        SCOPED_TRACE (anOneCore[i] ? "one core" : "all cores");
        const QString aPath = aDir.path() + QStringLiteral ("/out") + QString::number (i) + QStringLiteral (".brep");
        // The slab's one-core run takes some twenty seconds on a core of its
        // own, and several times that on a core the other tests share.
        const auto    aResult = TornavellTest::RunConverter ({ QStringLiteral ("-i"), anIfc, QStringLiteral ("-e"), aPath }, aUser.Environment(),
                                                             aDir.path(), anOneCore[i], 300);
        ASSERT_EQ (aResult.myStatus, GetParam().myStatus) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
        // Each run writes a file of its own, which the console names.
        QString aConsole = aResult.myOut + aResult.myErr;
        aConsole.replace (aPath, QStringLiteral ("out.brep"));
        QFile aFile (aPath);
        ASSERT_TRUE (aFile.open (QIODevice::ReadOnly));
        const QByteArray aBytes = aFile.readAll();
        if (i == 0) {
            TopoDS_Shape aShape;
            BRep_Builder aBuilder;
            ASSERT_TRUE (BRepTools::Read (aShape, aPath.toLocal8Bit().constData(), aBuilder));
            EXPECT_TRUE (TopExp_Explorer (aShape, TopAbs_FACE).More());
            // A face without a corner has no end: no writer of bounded faces
            // writes it.
            for (TopExp_Explorer aFace (aShape, TopAbs_FACE); aFace.More(); aFace.Next()) {
                EXPECT_TRUE (TopExp_Explorer (aFace.Current(), TopAbs_VERTEX).More()) << "a face without a corner";
            }
            if (GetParam().myTold) {
                EXPECT_EQ (aConsole.count (QString::fromLatin1 (GetParam().myTold)), 1) << aConsole.toStdString();
            }
            aFirst        = aBytes;
            aFirstConsole = aConsole;
        } else {
            EXPECT_TRUE (aBytes == aFirst) << "the run differs from the first";
            EXPECT_EQ (aConsole.toStdString(), aFirstConsole.toStdString()) << "the run's console differs from the first";
        }
    }
}

INSTANTIATE_TEST_SUITE_P (Corpora, IFCBridge_CutsOneFileTest, testing::ValuesIn (THE_IFCBridge_CutsOneFileRows));
