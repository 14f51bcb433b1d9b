# Writes the shipped copy of one rasterised picture: cmake -DPNGQUANT=... -DIN=... -DOUT=... -P
# pngquant turns it into a palette picture with alpha, a third of the size or less, when it can
# keep the picture's look (quality 70 or better); otherwise the picture ships as it was drawn.
execute_process(COMMAND ${PNGQUANT} --quality=70-95 --speed 1 --strip --force --skip-if-larger --output ${OUT} ${IN}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  file(COPY_FILE ${IN} ${OUT})
endif()
