#pragma once

// The pictures that the rows of the sample models' printer bitmap table can name.

// Bitmaps of 111 x 88 pixels
#define IDB_STATUS_READY 540
#define IDB_STATUS_PRINTING 541
#define IDB_STATUS_BUSY 542
#define IDB_STATUS_INK 543
#define IDB_STATUS_PAPER_OUT 544
#define IDB_STATUS_PAPER_JAM 545
#define IDB_STATUS_COVER_OPEN 546
#define IDB_STATUS_NO_CONNECTION 547
#define IDB_STATUS_SERVICE 548
#define IDB_STATUS_MAINTENANCE_BOX 549
#define IDB_STATUS_PAUSED 550
#define IDB_STATUS_INK_LOW 551
#define IDB_STATUS_BOX_NEARLY_FULL 552

// Icons of the same size that blink over them: the lamp on the printer's front
#define IDI_LAMP_WARNING 520
#define IDI_LAMP_ERROR 521
