// How serious each of the positioner's flags is: its number (8 x status byte + bit), a tab, and its class.
// 1 is a notice (green), 2 a warning (yellow), 3 an alarm (red). A number that is not listed counts as an alarm.
// Start-up
0	1
1	1
2	3
3	3
4	2
// Control modes
8	1
9	1
10	1
11	1
12	1
13	1
// Operating modes
16	1
17	1
18	1
19	1
20	1
21	1
// Calibration in progress
24	1
25	1
26	1
27	1
28	1
29	1
30	1
// Stroke calibration errors
32	3
33	3
34	3
35	3
36	3
37	3
// Signal calibration errors and stroke changes
40	3
41	3
42	3
43	3
44	3
45	3
46	3
// Fitted electronics
48	1
49	1
50	1
51	1
// Override modes
80	3
81	1
82	1
83	1
84	1
85	1
// Feedback loop
88	3
89	3
90	2
91	2
92	2
93	2
94	2
95	2
// Position
96	2
97	2
98	3
// Cycles and travel
104	2
105	2
106	2
107	2
108	2
109	2
110	2
111	2
// Actuation
120	2
121	2
122	3
123	2
124	2
125	2
126	2
127	2
// Friction
128	2
129	2
130	2
131	2
132	2
133	2
134	3
135	3
// Control
136	2
137	2
138	2
139	2
140	2
141	2
142	2
143	2
// Inner loop
144	2
145	3
146	2
147	3
148	2
149	3
150	3
// Main board
152	3
153	2
154	2
155	2
156	2
157	2
// Cards and sensor board
160	2
161	2
162	2
163	2
164	2
165	2
166	2
167	2
// Spring and friction details
192	2
193	2
194	2
// Main board details
200	3
201	3
202	3
203	3
204	3
205	3
206	3
// Pilot relay details
208	3
209	3
210	3
211	3
// Software details
216	3
217	3
218	3
219	3
220	3
221	3
222	3
223	3
// Pressure calibration errors
224	3
225	3
226	3
227	3
228	3
229	3
230	3
