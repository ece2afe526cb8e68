#pragma once

// The pictures that the rows of the sample models' printer bitmap table can name.

// Bitmaps of 111 x 88 pixels
#define IDB_STATUS_READY 500
#define IDB_STATUS_PRINTING 501
#define IDB_STATUS_BUSY 502
#define IDB_STATUS_INK 503
#define IDB_STATUS_PAPER_OUT 504
#define IDB_STATUS_PAPER_JAM 505
#define IDB_STATUS_COVER_OPEN 506
#define IDB_STATUS_NO_CONNECTION 507
#define IDB_STATUS_SERVICE 508
#define IDB_STATUS_MAINTENANCE_BOX 509
#define IDB_STATUS_PAUSED 511
#define IDB_STATUS_INK_LOW 513
#define IDB_STATUS_BOX_NEARLY_FULL 514

// Icons of the same size that blink over them: the lamp on the printer's front
#define IDI_LAMP_WARNING 520
#define IDI_LAMP_ERROR 521
